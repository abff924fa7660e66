include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct GetThumbnailArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string fileId
  4: i32 width
  5: i32 height
  6: map<string, string> extraParam
}

struct GetThumbnailResult {
  1: base.ResultMsgResult resultMsg
  2: string url
}

/** `width` is the longest edge; `groupId` and `height` are not sent. */
struct GetThumbnailV5Arg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string fileId
  4: i32 width
  5: i32 height
  6: map<string, string> extraParam
}

/** `url` is JSON text when the service answers with an object. */
struct GetThumbnailV5Result {
  1: base.ResultMsgResult resultMsg
  2: string url
}

/** A `maxEdge` of 0 or less means 260. */
struct GetBatchImageFileThumbnailUrlArg {
  1: required base.RequestBaseInfo baseInfo
  2: required list<string> ids
  3: required i64 maxEdge
  4: map<string, string> extraParam
}

/** The addresses by file id, and the edge that was asked for. */
struct GetBatchImageFileThumbnailUrlResult {
  1: map<string, string> fileThumbnailUrlList
  2: string result
  3: i64 maxEdge
  4: map<string, string> extraParam
}
