// `serverUrlDomainType` is the domain id of the server: 25 for the notice service, 71 for the message centre. Only the
// latter is sent `msgVersion`, `accountDeviceId` and `accountDeviceName`.
include "base.thrift"

namespace cpp nubeoapi.notice

struct MarkMsgReadFromTargetServerArg {
  1: required base.RequestBaseInfo baseInfo
  2: i32 serverUrlDomainType
  3: i32 msgVersion
  4: string appId
  5: string terminal
  6: string accountDeviceId
  7: string accountDeviceName
  8: list<string> msgIdList
  9: map<string, string> extraParam
}

struct DeleteMsgFromTargetServerArg {
  1: required base.RequestBaseInfo baseInfo
  2: i32 serverUrlDomainType
  3: i32 msgVersion
  4: string appId
  5: string terminal
  6: string accountDeviceId
  7: string accountDeviceName
  8: list<string> msgIdList
  9: map<string, string> extraParam
}

struct GetUnreadMsgListFromTargetServerArg {
  1: required base.RequestBaseInfo baseInfo
  2: i32 serverUrlDomainType
  3: i32 msgVersion
  4: i32 size
  5: string appId
  6: string terminal
  7: string accountDeviceId
  8: string accountDeviceName
  9: map<string, string> extraParam
}

struct GetMsgSummaryFromTargetServerArg {
  1: required base.RequestBaseInfo baseInfo
  2: i32 serverUrlDomainType
  3: i32 msgVersion
  4: string category
  5: string appId
  6: string terminal
  7: string accountDeviceId
  8: string accountDeviceName
  9: map<string, string> extraParam
}

struct GetUnreadMsgCountFromTargetServerArg {
  1: required base.RequestBaseInfo baseInfo
  2: i32 serverUrlDomainType
  3: i32 msgVersion
  4: string category
  5: string appId
  6: string terminal
  7: string accountDeviceId
  8: string accountDeviceName
  9: map<string, string> extraParam
}

/** `extraParam` may hold "traceId". */
struct GetMsgByPageFromTargetServerArg {
  1: required base.RequestBaseInfo baseInfo
  2: i32 serverUrlDomainType
  3: i32 msgVersion
  4: i32 page
  5: i32 size
  6: string category
  7: string appId
  8: string terminal
  9: string accountDeviceId
  10: string accountDeviceName
  11: map<string, string> extraParam
}

/** `extraParam` may hold "traceId". */
struct RpullMsgFromTargetServerArg {
  1: required base.RequestBaseInfo baseInfo
  2: i32 serverUrlDomainType
  3: i32 msgVersion
  4: i32 size
  5: string cursorPos
  6: string category
  7: string appId
  8: string terminal
  9: string accountDeviceId
  10: string accountDeviceName
  11: map<string, string> extraParam
}

/** `bizTypeList` counts only together with a `category`. `extraParam` may hold "traceId". */
struct PullMoreMsgFromTargetServerArg {
  1: required base.RequestBaseInfo baseInfo
  2: string appId
  3: string terminal
  4: string cursorPos
  5: i32 size
  6: string category
  7: list<string> bizTypeList
  8: string accountDeviceId
  9: string accountDeviceName
  10: map<string, string> extraParam
}

/** The result of both pulls. The messages themselves are in `jsonValue`. */
struct RpullMsgFromTargetServerResult {
  1: string jsonValue
  2: i32 result
  3: string nextPos
  4: bool hasMessages
  5: bool more
  6: map<string, string> extraParam
}
