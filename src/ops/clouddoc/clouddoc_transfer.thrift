include "base.thrift"

namespace cpp nubeoapi.clouddoc

/** The target of one leg, used as it is: base URL, path and query. A download signs `postdata` without sending it. */
struct UrlData {
  1: string host
  2: string api
  3: string params
  4: string postdata
}

/**
 * `extraParam` may hold "downloadForOpen" and "useSmartNetwork", each on when it is "1". The result's `jsonValue` is
 * the whole downloaded body, which may be any bytes.
 */
struct RequestDownloadArg {
  1: required base.RequestBaseInfo baseInfo
  2: UrlData urlData
  3: map<string, string> extraParam
}

/** Here and below, the data may be any bytes, and an `operateType` other than "put" means POST. */
struct RequestUploadArg {
  1: required base.RequestBaseInfo baseInfo
  2: UrlData urlData
  3: string requestKey
  4: string data
  5: string contentType
  6: string operateType
  7: map<string, string> extraParam
}

/** `zvoHeader` holds request headers. */
struct Commit2ServerArg {
  1: required base.RequestBaseInfo baseInfo
  2: string operateType
  3: UrlData urlData
  4: string commitData
  5: string contentType
  6: bool bV5
  7: map<string, string> zvoHeader
  8: map<string, string> extraParam
}

struct RequestUploadBlockArg {
  1: required base.RequestBaseInfo baseInfo
  2: UrlData urlData
  3: string data
  4: string contentType
  5: string operateType
  6: map<string, string> extraParam
}

/** Always a POST: `operateType` is not read. */
struct RequestUploadBlock2StoreArg {
  1: required base.RequestBaseInfo baseInfo
  2: UrlData urlData
  3: string data
  4: string contentType
  5: string operateType
  6: map<string, string> headers
  7: map<string, string> extraParam
}

struct DeleteBlockUpdateArg {
  1: required base.RequestBaseInfo baseInfo
  2: UrlData urlData
  3: string data
  4: string contentType
  5: map<string, string> extraParam
}

struct RequestRapidPolicyArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct RequestRapidUploadArg {
  1: required base.RequestBaseInfo baseInfo
  2: i64 fileSize
  3: string strMd5
  4: string strSha1
  5: string strSha256
  6: map<string, string> extraParam
}

struct RequestUploadMetadataArg {
  1: required base.RequestBaseInfo baseInfo
  2: string uploadId
  3: map<string, string> extraParam
}
