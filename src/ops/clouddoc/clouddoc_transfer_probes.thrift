include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct TestPermissionArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct TestUploadArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct UploadPingArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetFileLocalEditCheckArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string fileId
  3: map<string, string> extraParam
}

/** `extraParam` may hold "auth_type", a number. */
struct GenerateMacArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string groupId
  4: string folderId
  5: string apiPath
  6: map<string, string> extraParam
}

struct GenerateMacResult {
  1: string result
  2: string mac
  3: map<string, string> extraParam
}

struct ReportUploadStatisArg {
  1: required base.RequestBaseInfo baseInfo
  2: string host
  3: string method
  4: string store
  5: string body
  6: i64 httpStatusCode
  7: i64 size
  8: i64 cost
  9: map<string, string> extraParam
}

struct ReportUploadStatisResult {
  1: string result
  2: string msg
  3: map<string, string> extraParam
}

struct ReportDownloadStatisArg {
  1: required base.RequestBaseInfo baseInfo
  2: string host
  3: string store
  4: string body
  5: i32 status_code
  6: i64 size
  7: i64 cost
  8: map<string, string> extraParam
}
