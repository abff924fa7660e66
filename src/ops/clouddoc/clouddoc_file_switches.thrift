include "base.thrift"

namespace cpp nubeoapi.clouddoc

/** `timeout` is not read, here or below: the one in `baseInfo` counts. */
struct GetFileNotificationSwitchStatusArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: i32 timeout
  4: map<string, string> extraParam
}

struct SetFileNotificationSwitchStatusArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: bool switchOn
  4: i32 timeout
  5: map<string, string> extraParam
}

struct GetShareReadWriteTypeArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string parentId
  4: i32 offset = 0
  5: i32 count = 200
  6: map<string, string> extraParam
}
