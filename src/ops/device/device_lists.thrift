include "base.thrift"

namespace cpp nubeoapi.device

struct GetOnlineDevicesInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: string clientType
  3: map<string, string> headers
  4: map<string, string> extraParam
}

/** An empty `clientType` means "all". */
struct GetOnlineDevicesInfoV2Arg {
  1: required base.RequestBaseInfo baseInfo
  2: string clientType
  3: map<string, string> extraParam
}

struct GetTransferDevicesInfoV2Arg {
  1: required base.RequestBaseInfo baseInfo
  2: string accountDeviceId
  3: string accountDeviceName
  4: map<string, string> extraParam
}
