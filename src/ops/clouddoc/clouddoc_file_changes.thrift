include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct RenameArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string fileId
  4: string name
  5: map<string, string> extraParam
}

struct RemoveArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string fileId
  4: map<string, string> extraParam
}

struct BatchRemoveArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: list<string> idList
  4: map<string, string> extraParam
}

struct BatchRemoveResult {
  1: string jsonValue
  2: map<string, string> extraParam
}

/** A `fileType` of "pom", in any letter case, gives a flow chart; any other a mind map. `timeout` is not read. */
struct CreateProcessFlowFileArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileType
  3: string fileName
  4: string parentId
  5: string groupId
  6: i32 timeout
  7: map<string, string> extraParam
}
