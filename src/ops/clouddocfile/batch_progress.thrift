include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct QueryBatchFileOpProgressArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string taskId
  4: map<string, string> extraParam
}

struct QueryBatchFileOpProgressResult {
  1: bool done
  2: i32 progress
  3: string fileId
  4: list<string> fileIdList
  5: map<string, string> extraParam
}

struct QueryBatchFileOpProgressV5Arg {
  1: required base.RequestBaseInfo baseInfo
  2: i64 taskId = 0
  3: string taskUuid
  4: map<string, string> extraParam
}

struct QueryBatchFileOpProgressV5Result {
  1: base.ResultMsgResult resultMsg
  2: string status
  3: i32 total = 0
  4: i32 finish = 0
  5: i64 startTime = 0
  6: i64 lastUpdateTime = 0
  7: i64 estimatedTimeLeft = 0
  8: map<string, string> extraParam
}
