include "base.thrift"

namespace cpp nubeoapi.others

/**
 * `extraParam`: "withDefaultArgs", "ver" and "storeType" are passed on. When "addOptions" is "true", so are "sheet" (a
 * number) and "includeComments", "includeDocProperties" and "includeHyperlinks" (each on when it is "true").
 */
struct ExportOnlineFileArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string format
  4: map<string, string> extraParam
}

/** `extraParam`: "withSize" is passed on. */
struct GetExportOnlineFileResultArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string format
  4: string taskId
  5: string taskType
  6: map<string, string> extraParam
}

struct GetRanVaAsyncTasksStatusArg {
  1: required base.RequestBaseInfo baseInfo
  2: string taskId
  3: string taskType
  4: map<string, string> extraParam
}

struct GetCloudFileRanvaOnlineModeStatusArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: map<string, string> extraParam
}

struct GetCloudFileRanvaOnlineModeStatusResult {
  1: bool onlineMode
  2: map<string, string> extraParam
}

struct GetCloudFileRanvaAppealStatusArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: map<string, string> extraParam
}

/**
 * `objectParam` is a JSON object, whose member "objects" is sent.
 * `extraParam`: "supportWebp" and "withThumbnail", each on when it is "true".
 */
struct GetCloudImageDownloadInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string objectParam
  4: map<string, string> extraParam
}
