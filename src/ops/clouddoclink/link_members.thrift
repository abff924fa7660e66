include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct AddLinkMemberArg {
  1: required base.RequestBaseInfo baseInfo
  2: string sId
  3: string permission
  4: list<string> memberList
  5: map<string, string> extraParam
}

struct RemoveLinkMemberArg {
  1: required base.RequestBaseInfo baseInfo
  2: string sId
  3: string member
  4: map<string, string> extraParam
}

struct ChangeLinkMemberPermissionArg {
  1: required base.RequestBaseInfo baseInfo
  2: string sId
  3: string permission
  4: string member
  5: map<string, string> extraParam
}

/** `id` is the link's sid. `isWrite` counts only when `isApplyingPerm` is false. */
struct ApplyForLinkPermission_V5Arg {
  1: required base.RequestBaseInfo baseInfo
  2: required string id
  3: required bool isApplyingPerm
  4: required bool isWrite
  5: map<string, string> extraParam
}
