include "base.thrift"

namespace cpp nubeoapi.clouddoc

/** `isnull` says that the group has no notice. */
struct GroupNoticeInfo {
  1: string creatorId
  2: string groupId
  3: string username
  4: string avatar
  5: i64 mtime
  6: string content
  7: bool isnull
  8: map<string, string> extraParam
}

struct GetGroupNoticeArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: map<string, string> extraParam
}

struct GetGroupNoticeResult {
  1: GroupNoticeInfo groupNoticeInfo
  2: map<string, string> extraParam
}

/** An empty `content` removes the notice. Otherwise `isModify` changes the existing one instead of creating one. */
struct SetGroupNoticeArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string content
  4: bool isModify
  5: map<string, string> extraParam
}

struct SetGroupNoticeResult {
  1: GroupNoticeInfo groupNoticeInfo
  2: map<string, string> extraParam
}
