include "base.thrift"

namespace cpp nubeoapi.pelmo

/** `extraParam`: every entry whose key and value are not empty goes into the query. */
struct CheckSkinStatusArg {
  1: required base.RequestBaseInfo baseInfo
  2: string skinId
  3: string clientVersion
  4: string clientType
  5: string skinName
  6: string quarnVersion
  7: string quarnDistSrc
  8: string quarnHDID
  9: map<string, string> extraParam
}

/** `limits` is a list, joined with commas. */
struct CheckSkinStatusItem {
  1: bool isValid
  2: string url
  3: string md5
  4: string skinId
  5: string limits
  6: map<string, string> extraParam
}

struct CheckSkinStatusResult {
  1: string result
  2: CheckSkinStatusItem item
  3: map<string, string> extraParam
}
