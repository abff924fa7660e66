include "base.thrift"

namespace cpp nubeoapi.clouddoc

/** `extraParam` may hold "file_name" and "status". */
struct DecompressPreviewArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string groupId
  4: string password
  5: map<string, string> extraParam
}

/** Only `jsonValue` is filled, here and in the other two results. */
struct DecompressPreviewResult {
  1: string result
  2: string jsonValue
  3: map<string, string> extraParam
}

/** `fileList` names the entries to unpack. `extraParam` may hold "file_name". */
struct DecompressTaskArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string groupId
  4: string targetGroupId
  5: string targetParentId
  6: string password
  7: list<string> fileList
  8: map<string, string> extraParam
}

struct DecompressTaskResult {
  1: string result
  2: string jsonValue
  3: map<string, string> extraParam
}

struct DecompressResultArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string groupId
  4: i64 taskId
  5: map<string, string> extraParam
}

struct DecompressResulResult {
  1: string result
  2: string jsonValue
  3: map<string, string> extraParam
}
