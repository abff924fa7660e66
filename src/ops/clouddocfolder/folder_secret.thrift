include "base.thrift"
include "shared_group.thrift"

namespace cpp nubeoapi.clouddoc

/**
 * A `count` of 0 stands for 30. `extraParam` may hold "orderBy", "order", "exts", "excludeExts", "ignore" and "filter".
 */
struct GetSceretFolderListArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string parentId
  4: i64 offset
  5: i64 count
  6: string source
  7: bool includeFolders
  8: map<string, string> extraParam
}

struct GetSecretFolderInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

/** The `extraParam` of `groupInfo` also holds "period" and "expire_time". */
struct GetSecretFolderInfoResult {
  1: base.ResultMsgResult resultMsg
  2: shared_group.GroupInfo groupInfo
  3: map<string, string> extraParam
}

struct SetSecretFolderInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: string period
  3: map<string, string> extraParam
}

/** As GetSecretFolderInfoResult. */
struct SetSecretFolderInfoResult {
  1: base.ResultMsgResult resultMsg
  2: shared_group.GroupInfo groupInfo
  3: map<string, string> extraParam
}

struct GetSecretFolderLockInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetSecretFolderLockInfoResult {
  1: string result
  2: bool locked
  3: map<string, string> extraParam
}

struct LockSecretFolderArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct LockSecretFolderResult {
  1: string result
  2: string msg
  3: map<string, string> extraParam
}

struct UnlockSecretFolderArg {
  1: required base.RequestBaseInfo baseInfo
  2: string password
  3: map<string, string> extraParam
}

struct UnlockSecretFolderResult {
  1: string result
  2: string msg
  3: map<string, string> extraParam
}
