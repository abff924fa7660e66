include "base.thrift"

namespace cpp nubeoapi.notice

struct SendFileToFileTransferArg {
  1: required base.RequestBaseInfo baseInfo
  2: string body
  3: map<string, string> headers
  4: map<string, string> extraParam
}

struct UpdateTransferRecordStatusArg {
  1: required base.RequestBaseInfo baseInfo
  2: string recordId
  3: string recordStatus
  4: map<string, string> headers
  5: map<string, string> extraParam
}

struct UpdateTransferFileStatusArg {
  1: required base.RequestBaseInfo baseInfo
  2: string recordId
  3: string fileStatus
  4: map<string, string> headers
  5: map<string, string> extraParam
}

/** The operation has no endpoint and ends with state 30. */
struct GetTransferFileListArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetTransferFileListResult {}

/** The operation has no endpoint and ends with state 30. */
struct UpdateTransferFileVersionArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

/** The operation has no endpoint and ends with state 30. */
struct ResetTransferUnReadCursorArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct ResetTransferUnReadCursorResult {}

/** The operation has no endpoint and ends with state 30. */
struct GetTransferMsgUnreadCountArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetTransferMsgUnreadCountResult {}
