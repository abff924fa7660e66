include "base.thrift"

namespace cpp nubeoapi.account

struct GetPrivilegesInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct PrivilegesInfo {
  1: i64 total
  2: i64 time
  3: i64 effectTime
  4: i64 expireTime
  5: map<string, string> extraParam
}

/** A reply that fails its checksum gives state 20 and fills `jsonValue` alone. */
struct GetPrivilegesInfoResult {
  1: map<string, PrivilegesInfo> PrivilegesInfoMap
  2: string jsonValue
  3: map<string, string> extraParam
}

struct GetLatestProtocolAgreementArg {
  1: required base.RequestBaseInfo baseInfo
  2: string names
  3: map<string, string> extraParam
}

struct GetLatestProtocolAgreementResult {
  1: string jsonValue
  2: map<string, string> extraParam
}

struct GetProtocolAgreementAcceptedArg {
  1: required base.RequestBaseInfo baseInfo
  2: string agreementIds
  3: map<string, string> extraParam
}

struct GetProtocolAgreementAcceptedResult {
  1: list<i32> acceptedIdList
  2: string jsonValue
  3: map<string, string> extraParam
}

struct SetAgreeProtocolArg {
  1: required base.RequestBaseInfo baseInfo
  2: string agreementIds
  3: map<string, string> extraParam
}
