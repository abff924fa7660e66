namespace cpp nubeoapi

/** What the callback receives. */
struct NubeoApiResult {
  /** See nubeoapi::ResultState. */
  1: required i32 resultState
  /** The HTTP engine's error code. */
  2: i32 quorLanError
  /** A QNetworkReply::NetworkError. */
  3: i32 qNetworkError
  4: i32 httpStatusCode
  /** The "result" of an error reply. */
  5: string result
  /** The "msg" of an error reply, or the library's own text. */
  6: string message
  /** The operation's result record. */
  7: binary resultData
  /** The reply's headers and the transport's notes, when the call asks for them with "needHeader". */
  8: map<string, string> headerMap
  /** The reply's Date header, in seconds since 1970. */
  9: i64 replyTimestamp
  /** In milliseconds. */
  10: i64 duration
  11: string host
  /** The request key. */
  12: string api
  13: string userId
}

/** Field 1 of every argument record. */
struct RequestBaseInfo {
  /** Replaces the operation's name in logs and reports. */
  1: required string requestKey
  2: required string bizSource
  /** In milliseconds. */
  3: required i32 timeout = 15000
  /** Carried for the caller; the library does not read it. */
  4: bool canRetry = false
  /** "userId": the user whom the call is for. "needHeader": "1" asks for `headerMap`. */
  5: map<string, string> extraParam
}

struct CommonRequestArg {
  1: required RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct ResultMsgResult {
  1: string resultMsg
  2: string errMsg
  3: map<string, string> extraParam
}

struct DirectJsonResult {
  /** The reply body. */
  1: string jsonValue
  2: map<string, string> extraParam
}
