include "base.thrift"

namespace cpp nubeoapi.others

struct QuerySmartSyncLimitFreeArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct QuerySmartSyncLimitFreeResult {}

struct OpenSmartSyncLimitFreeArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct OpenSmartSyncLimitFreeResult {}

struct GetLocalFolderSyncLimitFreeArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetLocalFolderSyncLimitFreeResult {}

struct SetLocalFolderSyncLimitFreeArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct SetLocalFolderSyncLimitFreeResult {}
