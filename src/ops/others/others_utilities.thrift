include "base.thrift"

namespace cpp nubeoapi.others

struct CreateShortLinkArg {
  1: required base.RequestBaseInfo baseInfo
  2: string link
  3: string appId
  4: map<string, string> extraParam
}

/** Goes to the URL in the setting "aiFileCategoryUrl". */
struct GetAIFileCategoryArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetAIFileCategoryResult {}

struct ReportUserLoginInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: i32 loginDeviceType
  3: string loginSource
  4: map<string, string> extraParam
}

struct SetCurrentAutoBackupLocationArg {
  1: required base.RequestBaseInfo baseInfo
  2: i64 groupId
  3: map<string, string> extraParam
}
