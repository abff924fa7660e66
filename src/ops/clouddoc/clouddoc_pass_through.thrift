include "base.thrift"

namespace cpp nubeoapi.clouddoc

/** A request of the caller's own making, which carries the user's login to whatever target it names. */
struct SendAuthHttpRequestArg {
  1: required base.RequestBaseInfo baseInfo
  /** GET, the default, POST, PUT or DELETE. */
  2: string method
  /** The target, unless `host` begins with "http://" or "https://": then `host`, `api` and `params` are. */
  3: string url
  4: string host
  5: string api
  6: string params
  7: string postData
  8: map<string, string> extraHeader
  /** The authorization kind by name, such as "QUARNSID", the default, "ACCOUNT" or "COOKIES". */
  9: string authType
  /** The content type; "application/json" by default, and "text" for one that the library does not know. */
  10: string contextType
  11: string requestKey
  12: bool isUsedQuarnSids
  13: map<string, string> extraParam
}
