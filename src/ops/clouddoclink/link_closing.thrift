include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct CancelLinkArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: bool bCLink
  4: map<string, string> extraParam
}

struct CloseLinkArg {
  1: required base.RequestBaseInfo baseInfo
  2: string linkSid
  3: map<string, string> extraParam
}

struct CloseLinkV5Arg {
  1: required base.RequestBaseInfo baseInfo
  2: required string fileId
  3: bool bCLink
  4: map<string, string> extraParam
}

struct ExitLinkArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: map<string, string> extraParam
}

struct ExitLinkResult {
  1: base.ResultMsgResult resultMsg
  2: string jsonValue
  3: map<string, string> extraParam
}

struct ExitLinkBySidArg {
  1: required base.RequestBaseInfo baseInfo
  2: string sId
  3: map<string, string> extraParam
}
