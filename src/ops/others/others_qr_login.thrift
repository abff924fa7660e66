include "base.thrift"

namespace cpp nubeoapi.others

struct GetQRCodeChannelIdArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

/** `qrCodeExpireSec` counts only above 0. */
struct GetQRCodeUrlArg {
  1: required base.RequestBaseInfo baseInfo
  2: string channelId
  3: i32 qrCodeExpireSec
  4: map<string, string> extraParam
}

/** One call waits once, for the timeout in `baseInfo` at most. */
struct WaitQRCodeNotifyArg {
  1: required base.RequestBaseInfo baseInfo
  2: string channelId
  3: map<string, string> extraParam
}
