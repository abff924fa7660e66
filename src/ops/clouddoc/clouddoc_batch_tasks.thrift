include "base.thrift"

namespace cpp nubeoapi.clouddoc

/** `method` is the kind of task. `extraParam` may hold "option", a JSON object, and "on_name_conflict". */
struct BatchOpV5Arg {
  1: required base.RequestBaseInfo baseInfo
  2: string method
  3: string groupId
  4: string parentId
  5: string dstGroupId
  6: string dstParentId
  7: list<string> fileIds
  8: bool decrypt = false
  9: map<string, string> extraParam
}

struct BatchOpV5Result {
  1: base.ResultMsgResult resultMsg
  2: i64 taskId = 0
  3: string taskUuid
  4: map<string, string> extraParam
}

struct BatchOpQueryArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: required string taskId
}

struct BatchOpQueryResult {
  1: string jsonValue
  2: map<string, string> extraParam
}
