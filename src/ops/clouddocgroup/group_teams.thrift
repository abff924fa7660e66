include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct GetPersonalGroupInfoListArg {
  1: required base.RequestBaseInfo baseInfo
  2: i32 offset = 0
  3: i32 count = 200
  4: map<string, string> extraParam
}

struct GetPersonalPinnedGroupInfoListArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct RecoverGroupArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: map<string, string> extraParam
}

struct DestroyGroupArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: map<string, string> extraParam
}

struct PinnedPersonalTeamArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: map<string, string> extraParam
}

struct UnPinnedPersonalTeamArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: map<string, string> extraParam
}

struct PinnedCompanyTeamArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string fileId
  4: string type
  5: map<string, string> extraParam
}

struct UnPinnedCompanyTeamArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string fileId
  4: string type
  5: map<string, string> extraParam
}
