include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct QueryQuickAccessStateArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct QueryQuickAccessStateResult {
  1: bool enable
  2: bool collapse
  3: bool fromCache
  4: i32 count
  5: i64 version
  6: map<string, string> extraParam
}

struct UpdateQuickAccessCollapseArg {
  1: required base.RequestBaseInfo baseInfo
  2: bool collapse
  3: map<string, string> extraParam
}

struct EnableQuickAccessArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}
