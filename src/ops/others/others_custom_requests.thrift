include "base.thrift"

namespace cpp nubeoapi.others

/**
 * `hostNode` is a base URL or a domain key, `api` the path, `authType` an authorization kind, `contextType` the content
 * type ("application/json" when empty) and `reqType` the method: 1 HEAD, 2 GET, 3 PUT, 4 POST or 5 DELETE. A `reqBody`
 * that is a JSON object is sent indented, with its members sorted; any other is sent as it is.
 *
 * `extraParam`:
 * - "url": the whole URL, in place of `hostNode`, `api` and "params".
 * - "params": the query, when `hostNode` is a URL.
 * - "header": a JSON object of strings, the request's own headers.
 * - "requestKey": the request key, unless `baseInfo` has one.
 * - "timeout": in milliseconds, when the timeout in `baseInfo` is not above 0.
 */
struct WebCommonRequestArg {
  1: required base.RequestBaseInfo baseInfo
  2: string hostNode
  3: i32 authType
  4: string contextType
  5: string api
  6: string reqBody
  7: i32 reqType
  8: map<string, string> extraParam
}

/** A request to the contact-card service. The fields are as in WebCommonRequestArg. */
struct ContactOperateArg {
  1: required base.RequestBaseInfo baseInfo
  2: string api
  3: string reqBody
  4: i32 reqType
  5: map<string, string> extraParam
}

/** Posts `data` to the base URL `host`, with the path `api` and the query `params`. */
struct PostDesktopLogArg {
  1: required base.RequestBaseInfo baseInfo
  2: string host
  3: string api
  4: string params
  5: string data
  6: map<string, string> extraParam
}
