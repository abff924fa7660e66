include "base.thrift"

namespace cpp nubeoapi.vip

struct RequestCdnCommonInterfaceArg {
  1: required base.RequestBaseInfo baseInfo
  2: string position
  3: map<string, string> extraParam
}

struct RequestCdnCommonInterfaceResult {
  1: string jsonValue
  2: map<string, string> extraParam
}

struct GetBannerConfigArg {
  1: required base.RequestBaseInfo baseInfo
  2: string position
  3: map<string, string> extraParam
}

struct GetBannerConfigResult {
  1: string result
  2: string msg
  3: string data
  4: map<string, string> extraParam
}

struct GetClouddiskPopupLabelMaterialsArg {
  1: required base.RequestBaseInfo baseInfo
  2: string hdId
  3: map<string, string> extraParam
}

struct GetDudizuroVipExpiredInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

/** A reply that fails its checksum gives state 20 and fills `jsonValue` alone. */
struct GetDudizuroVipExpiredInfoResult {
  1: string jsonValue
  2: string result
  3: map<string, string> extraParam
}

struct PostVipActiveMsgArg {
  1: required base.RequestBaseInfo baseInfo
  2: string platform
  3: string label
  4: map<string, string> extraParam
}
