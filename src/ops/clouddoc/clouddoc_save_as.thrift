include "base.thrift"
include "shared_file.thrift"

namespace cpp nubeoapi.clouddoc

/** `id` is the file to save. `fileId` is not sent: it picks the failure that `failListResult` reports. */
struct SaveAsArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string id
  4: string targetGroupId
  5: string targetParentId
  6: string targetFileName
  7: string duplicatedNameModel
  8: string fileId
  9: string fileVersion
  10: map<string, string> extraParam
}

struct SaveAsResult {
  1: base.ResultMsgResult resultMsg
  2: base.ResultMsgResult failListResult
  3: shared_file.FileInfo fileInfo
  4: map<string, string> extraParam
}

struct BatchSaveAsArg {
  1: required base.RequestBaseInfo baseInfo
  2: string cidLists
  3: string sharefolderCid
  4: string targetGroupId
  5: string targetParentId
  6: map<string, string> extraParam
}

struct BatchSaveAsFailInfo {
  1: string fileId
  2: string fileName
  3: string errObj
  4: map<string, string> extraParam
}

/** Only `resultMsg` and `taskId` are filled. */
struct BatchSaveAsResult {
  1: base.ResultMsgResult resultMsg
  2: list<BatchSaveAsFailInfo> failList
  3: i64 newFileId
  4: string result
  5: string taskId
  6: map<string, string> extraParam
}
