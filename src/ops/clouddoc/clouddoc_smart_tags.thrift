include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct GetFilesIntelligentTagsArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string userId
  3: required list<string> fileIdList
  4: map<string, string> extraParam
}

struct IntelligentTag {
  1: string fileId
  2: string deviceId
  3: string deviceName
  4: string requestChannel
  5: map<string, string> extraParam
}

struct GetFilesIntelligentTagsResult {
  1: list<IntelligentTag> tagList
  2: string resultJsonStr
  3: map<string, string> extraParam
}

struct GetUserDeviceTagsArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct DeviceTag {
  1: string deviceId
  2: string deviceName
}

/** `resultStr` is the reply text. */
struct GetUserDeviceTagsResult {
  1: list<DeviceTag> tagList
  2: string resultStr
  3: map<string, string> extraParam
}

struct GetUserAppTagsArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct AppTag {
  1: string appName
}

/** `resultStr` is the reply text. */
struct GetUserAppTagsResult {
  1: list<AppTag> tagList
  2: string resultStr
  3: map<string, string> extraParam
}

struct GetSmartLabelsByParentIdArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetSmartLabelsByParentIdResult {}

struct GetSmartLabelsByFileIdArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetSmartLabelsByFileIdResult {}

struct GetSmartLabelsByUserIdArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetSmartLabelsByUserIdResult {}

struct SetCustomSmartLabelsArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct SetCustomSmartLabelsResult {}
