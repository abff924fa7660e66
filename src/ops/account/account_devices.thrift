include "base.thrift"

namespace cpp nubeoapi.account

struct GetTrustDevicesArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

/** `temp` is always false. */
struct TrustDevicesInfo {
  1: string clientIp
  2: string country
  3: string province
  4: string city
  5: string district
  6: string isp
  7: string latitude
  8: string longitude
  9: string timeZone
  10: string utcTimeZone
  11: string phonePrefix
  12: string countryCode
  13: string continentCode
  14: string deviceid
  15: string name
  16: string devType
  17: string platform
  18: string clientVer
  19: string ip
  20: i64 lastTime
  21: bool iscurrent
  22: bool trusted
  23: bool temp
  24: string appName
  25: map<string, string> extraParam
}

struct GetTrustDevicesResult {
  1: list<TrustDevicesInfo> trustDevicesList
  2: string jsonValue
  3: map<string, string> extraParam
}

/** `deviceId` and `isLoginAction` are not sent. */
struct SetTrustDevicesArg {
  1: required base.RequestBaseInfo baseInfo
  2: bool bTrusted
  3: string deviceId
  4: bool isLoginAction
  5: bool isLimitCount
  6: map<string, string> extraParam
}

struct GetDevicesLimiteArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetDevicesLimiteResult {
  1: i32 tempDeviceLimit
  2: i32 trustedDeviceLimit
  3: string result
  4: string jsonValue
  5: map<string, string> extraParam
}

/** A `requestKey` names the call "logoutRemoteDevice-<requestKey>" in logs and reports. */
struct LogoutRemoteDeviceArg {
  1: required base.RequestBaseInfo baseInfo
  2: string deviceId
  3: bool bForceDelete
  4: string requestKey
  5: map<string, string> extraParam
}

struct LogoutRemoteDeviceResult {
  1: base.ResultMsgResult resultMsg
  2: string jsonValue
  3: map<string, string> extraParam
}

struct GetLogoutReasonArg {
  1: required base.RequestBaseInfo baseInfo
  2: string userId
  3: map<string, string> extraParam
}

struct GetLogoutReasonResult {
  1: string logoutReason
  2: string jsonValue
  3: map<string, string> extraParam
}
