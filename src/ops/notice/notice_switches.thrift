include "base.thrift"

namespace cpp nubeoapi.notice

struct GetMsgSwitchListArg {
  1: required base.RequestBaseInfo baseInfo
  2: string swtichAppId
  3: string swtichGroup
  4: map<string, string> extraParam
}

/** In `keyValue`, a switch whose value is not a string is empty. */
struct GetMsgSwitchListResult {
  1: base.ResultMsgResult resultMsg
  2: map<string, string> keyValue
  3: string jsonValue
  4: map<string, string> extraParam
}

/** `intranet` has no effect: the request always keeps the scheme of its domain. */
struct GetMsgConfigArg {
  1: required base.RequestBaseInfo baseInfo
  2: string appId
  3: string terminal
  4: string channels
  5: string categorys
  6: bool intranet
  7: map<string, string> extraParam
}

struct HasUnreadMessageArg {
  1: required base.RequestBaseInfo baseInfo
  2: i32 appId
  3: i32 terminal
  4: map<string, string> extraParam
}

struct UnreadMessageCountArg {
  1: required base.RequestBaseInfo baseInfo
  2: i32 appId
  3: i32 terminal
  4: map<string, string> extraParam
}
