include "base.thrift"
include "shared_file.thrift"

namespace cpp nubeoapi.clouddoc

struct GetRecycleBinArg {
  1: required base.RequestBaseInfo baseInfo
  2: i32 offset
  3: i32 count
  4: map<string, string> extraParam
}

/** `extraParam` may hold "orderBy", "order" and "exts". */
struct GetRecycleBinV5Arg {
  1: required base.RequestBaseInfo baseInfo
  2: string corpId
  3: i32 offset = 0
  4: i32 count = 200
  5: map<string, string> extraParam
}

struct RecycleInfo {
  1: shared_file.FileInfo fileInfo
  2: string groupName
  3: string operatorId
  4: string operatorName
  5: string corpId
  6: map<string, string> extraParam
}

/** `extraParam` holds the reply text as "jsonValue". */
struct GetRecycleBinV5Result {
  1: base.ResultMsgResult resultMsg
  2: list<RecycleInfo> recycleInfoList
  3: i64 expiredSecond
  4: map<string, string> extraParam
}

/** `orderBy` and `order` count only together. */
struct GetTeamRecycleBinArg {
  1: required base.RequestBaseInfo baseInfo
  2: string orderBy
  3: string order
  4: i32 offset = 0
  5: i32 count = 20
  6: map<string, string> extraParam
}

struct ClearRecyclBinArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct ClearRecycleBinV5Arg {
  1: required base.RequestBaseInfo baseInfo
  2: string corpId
  3: map<string, string> extraParam
}

struct BatchDestroyRecycleFilesArg {
  1: required base.RequestBaseInfo baseInfo
  2: list<string> fileIdList
  3: list<string> groupIdList
  4: map<string, string> extraParam
}

/** `failList` holds the message of each failed file by its id. */
struct BatchDestroyRecycleFilesResult {
  1: base.ResultMsgResult resultMsg
  2: map<string, string> failList
  3: map<string, string> extraParam
}

struct BatchRecoverRecycleFileArg {
  1: required base.RequestBaseInfo baseInfo
  2: list<string> fileIdList
  3: list<string> groupIdList
  4: map<string, string> extraParam
}

struct BatchRecoverRecycleFileResult {
  1: base.ResultMsgResult resultMsg
  2: map<string, string> failList
  3: map<string, string> extraParam
}

struct RecoverRecyclesArg {
  1: required base.RequestBaseInfo baseInfo
  2: list<string> fileIdList
  3: list<string> groupIdList
  4: map<string, string> extraParam
}
