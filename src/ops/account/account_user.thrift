include "base.thrift"

namespace cpp nubeoapi.account

struct GetUserInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: string userId
  3: map<string, string> extraParam
}

/** `userId` is not sent. */
struct GetAccountSessionAuthCodeArg {
  1: required base.RequestBaseInfo baseInfo
  2: string userId
  3: string cbUrl
  4: bool bKeepOnline
  5: map<string, string> extraParam
}

/** `userId` is not sent. */
struct GetUserCertificationInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: string userId
  3: map<string, string> extraParam
}

struct GetVipConfigArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetVipConfigResult {
  1: string jsonValue
  2: map<string, string> extraParam
}

struct GetBindStatusArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetBindStatusResult {
  1: list<string> bindList
  2: string jsonValue
  3: map<string, string> extraParam
}

struct SetTimeZoneArg {
  1: required base.RequestBaseInfo baseInfo
  2: string timezone
  3: map<string, string> extraParam
}
