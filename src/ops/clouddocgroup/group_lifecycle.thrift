include "base.thrift"
include "shared_group.thrift"

namespace cpp nubeoapi.clouddoc

struct CreateGroupArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupName
  3: string corpId
  4: map<string, string> extraParam
}

struct CreateGroupResult {
  1: shared_group.GroupInfo groupInfo
  2: map<string, string> extraParam
}

struct RenameGroupArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string name
  4: map<string, string> extraParam
}

struct RenameGroupResult {
  1: shared_group.GroupInfo groupInfo
  2: map<string, string> extraParam
}

struct RemoveGroupArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: map<string, string> extraParam
}
