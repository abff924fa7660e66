include "base.thrift"

namespace cpp nubeoapi.notice

/** A negative `maxSeq` is not sent. */
struct PullMsgNotifyListArg {
  1: required base.RequestBaseInfo baseInfo
  2: i64 minSeq
  3: i64 maxSeq
  4: string notifyDomain
  5: string traceId
  6: map<string, string> extraParam
}

struct PullMsgSummaryArg {
  1: required base.RequestBaseInfo baseInfo
  2: bool isQueryBubbleMsg
  3: bool isQueryOfflineMsg
  4: string notifyDomain
  5: i32 clientScene
  6: map<string, string> extraParam
}

struct PullMsgUnreadUnshowCntArg {
  1: required base.RequestBaseInfo baseInfo
  2: string notifyDomain
  3: map<string, string> extraParam
}

struct ReportLastMsgIdArg {
  1: required base.RequestBaseInfo baseInfo
  2: string msgId
  3: map<string, string> extraParam
}

struct PullOfflineMsgArg {
  1: required base.RequestBaseInfo baseInfo
  2: i64 curPos
  3: map<string, string> extraParam
}

struct MarkMsgReadByMsgIdArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string msgId
  3: map<string, string> extraParam
}

struct NotDisturbSyncArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string category
  3: map<string, string> extraParam
}

/**
 * Any request to the message centre. `api` is the path and `params` the query; the caller escapes both.
 * `httpMethod` is GET, PUT, POST or DELETE in any letter case. `requestKey` is appended to the operation's own key.
 */
struct GeneralCoopMessageArg {
  1: required base.RequestBaseInfo baseInfo
  2: string api
  3: string params
  4: string httpMethod
  5: string body
  6: map<string, string> headers
  7: string contentType
  8: string requestKey
  9: map<string, string> extraParam
}
