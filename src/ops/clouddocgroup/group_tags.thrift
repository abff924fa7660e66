include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct GetGroupTagInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string tagId
  4: map<string, string> extraParam
}

/** `groupId` is a list joined with commas. */
struct GetGroupsTagInfoListArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string tagId
  4: map<string, string> extraParam
}

struct TagGroup {
  1: string status
  2: map<string, string> extraParam
}

struct GetMultiEditStateResult {
  1: string jsonValue
  2: string result
  3: TagGroup tagGroup
  4: map<string, string> extraParam
}

/** All three texts are decimal numbers. */
struct SetGroupTagArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string tagId
  4: string source
  5: map<string, string> extraParam
}

struct DeleteGroupTagArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string tagId
  4: string source
  5: map<string, string> extraParam
}

struct ChangeMultiEditStateResult {
  1: string jsonValue
  2: string status
  3: string result
  4: map<string, string> extraParam
}
