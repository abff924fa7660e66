include "base.thrift"

namespace cpp nubeoapi.clouddoc

/** Starts an export. Each entry of `extraParam` becomes a member of the request body. */
struct BatchDownloadFolderArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string groupId
  3: required list<string> fileIdList
  4: map<string, string> extraParam
}

/** When `isContinue` is true, the export waits for batchDownloadFolderContinue with this `taskId` and `attrs`. */
struct BatchDownloadFolderResult {
  1: string taskId
  2: bool isContinue
  3: i64 onlineFnum
  4: list<string> onlineFileList
  5: string jsonValue
  6: map<string, string> extraParam
  64: string attrs
}

/** The format in which the files with a suffix are exported. */
struct DownloadAsItem {
  1: string suffix
  2: string as_
  3: map<string, string> extraParam
}

/** Each entry of `extraParam` becomes a member of the request body. */
struct BatchDownloadFolderContinueArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string taskId
  3: required list<DownloadAsItem> downloadAs
  4: string attrs
  5: map<string, string> extraParam
}

struct BatchDownloadFolderContinueResult {
  1: string jsonValue
  2: map<string, string> extraParam
}

/** The caller repeats this call until the result is `done`. */
struct BatchDownloadFolderProgressArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string taskId
  3: map<string, string> extraParam
}

struct BatchDownloadFolderProgressResult {
  1: bool done
  2: string downloadUrl
  3: i64 fileNum
  4: i64 successNum
  5: i64 fileSize
  6: string zipName
  7: string jsonValue
  8: map<string, string> extraParam
}
