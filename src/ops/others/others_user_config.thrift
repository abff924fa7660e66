include "base.thrift"

namespace cpp nubeoapi.others

/** A "Cookie" among the `headers` replaces the login cookies. */
struct GetUserConfigArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupName
  3: map<string, string> headers
  4: map<string, string> extraParam
}

struct GetUserConfigResult {
  1: string jsonValue
  2: i32 code
  3: map<string, string> extraParam
}

/** `data` is the body. A "Cookie" among the `headers` replaces the login cookies. */
struct SetUserConfigArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupName
  3: string data
  4: map<string, string> headers
  5: map<string, string> extraParam
}

struct SetUserConfigResult {
  1: string jsonValue
  2: base.ResultMsgResult resultMsg
  3: i32 code
  4: map<string, string> extraParam
}
