include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct CopyToArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string id
  4: string targetGroupId
  5: string targetParentId
  6: map<string, string> extraParam
}

/** `failListResult` says why the file was not copied, when the service names it as failed. */
struct CopyToResult {
  1: base.ResultMsgResult resultMsg
  2: base.ResultMsgResult failListResult
  3: list<string> fileIds
  4: string taskId
  5: string jsonValue
  6: map<string, string> extraParam
}

struct BatchCopyToArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: list<string> fileIds
  4: string targetGroupId
  5: string targetParentId
  6: map<string, string> extraParam
}

/** `failList` holds the message of each failed file by its id. */
struct BatchCopyToResult {
  1: base.ResultMsgResult resultMsg
  2: map<string, string> failList
  3: list<string> fileIds
  4: string taskId
  5: string jsonValue
  6: map<string, string> extraParam
}

struct MoveToArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string id
  4: string targetGroupId
  5: string targetParentId
  6: map<string, string> extraParam
}

/** "useRawJson": "true" in `extraParam` asks for the reply body as "rawJson" in the result's `extraParam`. */
struct BatchMoveToArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: list<string> fileIdList
  4: string targetGroupId
  5: string targetParentId
  6: map<string, string> extraParam
}

/** After a failed request `resultMsg` is that of the last file that the service names as failed. */
struct BatchMoveToResult {
  1: base.ResultMsgResult resultMsg
  2: list<string> fileIds
  3: string taskId
  4: map<string, string> extraParam
}
