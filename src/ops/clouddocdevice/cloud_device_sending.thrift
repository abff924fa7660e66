include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct GetFileSendingDevicesArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetReceivedFilesByDeviceArg {
  1: required base.RequestBaseInfo baseInfo
  2: string deviceId
  3: i64 offset
  4: i64 count
  5: map<string, string> extraParam
}

struct GetSentFilesByDeviceArg {
  1: required base.RequestBaseInfo baseInfo
  2: string deviceId
  3: string sourceDeviceId
  4: i64 offset
  5: i64 count
  6: map<string, string> extraParam
}

/** `deviceId` and `deviceName` are those of the sending device. */
struct SendFileToDeviceArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileName
  3: string fileId
  4: string targetDeviceId
  5: string targetDeviceName
  6: string deviceId
  7: string deviceName
  8: string source
  9: map<string, string> extraParam
}
