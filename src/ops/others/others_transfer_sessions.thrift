include "base.thrift"

namespace cpp nubeoapi.others

/**
 * `extraParam`: "encKeyB64" and "encIvB64", a key and an initialisation vector in Base64, are sent encrypted under
 * "pubKey" when all three are given. If that encryption fails, nothing is sent.
 */
struct CreateMobileTransSessionArg {
  1: required base.RequestBaseInfo baseInfo
  2: required list<string> fileTypes
  3: map<string, string> extraParam
}

/** `extraParam`: as in CreateMobileTransSessionArg. */
struct QueryMobileTransSessionStateArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string sessionId
  3: map<string, string> extraParam
}

struct GetMobileTransPubKeyArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}
