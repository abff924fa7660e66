include "base.thrift"

namespace cpp nubeoapi.fileoprate

/** `limit` and `mergeTime` are sent only when above 0. */
struct GetFileOperateInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: i32 limit
  3: i64 mergeTime
  4: string fileId
  5: string operateType
  6: string cursorPos
  7: string accountDeviceId
  8: string accountDeviceName
  9: map<string, string> extraParam
}
