include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct GetMultiAccountNickNameArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

/** `nickName` is that of an account which is bound to the logged-in one. */
struct GetMultiAccountNickNameResult {
  1: string result
  2: string nickName
  3: map<string, string> extraParam
}
