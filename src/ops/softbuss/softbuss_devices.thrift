include "base.thrift"

namespace cpp nubeoapi.softbuss

/** `status` and `ability` are decimal numbers. */
struct GetSoftBussDeviceListArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> headers
  3: string status
  4: string ability
  5: string app_id
  6: map<string, string> extraParam
}

struct ForceOfflineSoftBussDeviceArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> headers
  3: string appId
  4: string deviceId
  5: string userId
  6: map<string, string> extraParam
}

struct GetSoftBussDeviceInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> headers
  3: string deviceId
  4: string userId
  5: string appId
  6: map<string, string> extraParam
}

struct GetSoftBussDeviceInfoResult {
  1: string data
  2: string msg
  3: string code
  4: map<string, string> extraParam
}

/** `data` is the request body. */
struct RegisterSoftBussDevicePostArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> headers
  3: string data
  4: map<string, string> extraParam
}

/**
 * Any request to the service. `api` is the path, escaped by the caller, and `data` the body. `operation` is 1 HEAD,
 * 2 GET, 3 PUT, 4 POST or 5 DELETE. `key` names the call "softBuss-<key>" in logs and reports.
 * `extraParam` may hold "outUrl", a base URL that receives the request, login included, in place of the service.
 */
struct RequestSoftBussArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> headers
  3: string api
  4: i32 operation
  5: string data
  6: string key
  7: map<string, string> extraParam
}

/** The operation has no endpoint and ends with state 30. */
struct DeleteSoftBussDeviceInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct DeleteSoftBussDeviceInfoResult {}

/** The operation has no endpoint and ends with state 30. */
struct RenameSoftBussDeviceArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct RenameSoftBussDeviceResult {}
