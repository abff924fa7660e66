include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct GetCompanyPermissionRangesArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string groupId
  3: map<string, string> extraParam
}

struct GetGroupFileShareControlArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string groupId
  3: map<string, string> extraParam
}

struct GetPermissionListDCMArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string groupId
  3: required string fileId
  4: map<string, string> extraParam
}

struct GetCompanyShareFilePermissionArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string fileId
  3: required string groupId
  4: map<string, string> extraParam
}

struct GetFileV7PermissionAclArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string driveId
  3: required string linkId
  4: required list<string> userIds
  5: map<string, string> extraParam
}

struct OpenShareDCMArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string fileId
  3: required string groupId
  4: required i64 compoundId
  5: required i64 range
  6: string compoundName
  7: string compoundType
  8: i64 period
  9: map<string, string> extraParam
}

struct UpdateFilePermissionArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string fileId
  3: required string groupId
  4: required i64 compoundId
  6: string compoundName
  7: string compoundType
  8: bool bSubFilesUpdate
  9: string subjectId
  10: string subjectType
  11: map<string, string> extraParam
}
