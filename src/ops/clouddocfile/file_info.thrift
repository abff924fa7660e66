include "base.thrift"
include "shared_file.thrift"

namespace cpp nubeoapi.clouddoc

struct GetInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string fileId
  4: map<string, string> extraParam
}

struct GetInfoResult {
  1: shared_file.FileInfo fileInfo
  2: string jsonValue
  3: map<string, string> extraParam
}

struct GetFileInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: string serverUrl
  3: string fileId
  4: map<string, string> extraParam
}

/** `extraParam` may hold "from", "include", "withLink" and "bGetCooperationFlag". */
struct GetFileInfoV5Arg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: bool bReview
  4: map<string, string> extraParam
}

/** `extraParam` may hold the keys of GetFileInfoV5Arg and "bLinkCheckCollaboration". */
struct GetFileInfoAndLinkInfoV3Arg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: bool bReview
  4: map<string, string> extraParam
}

struct GetSecureFileInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string groupId
  3: required string fileId
  4: map<string, string> extraParam
}

struct GetFileSecLabelArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string groupId
  4: map<string, string> extraParam
}

struct GetFileCreatorArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: map<string, string> extraParam
}

/** `extraParam` may hold "useBackupStore". */
struct GetFileDownloadUrlArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string groupId
  4: string processonType
  5: string supportChecksums
  6: map<string, string> extraParam
}

struct GetFileHandlePermissionArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string userId
  4: map<string, string> extraParam
}

struct GetFileHandlePermissionResult {
  1: string result
  2: shared_file.UserAcl userAcl
  3: map<string, string> extraParam
}

struct PreCheckUploadFileNameArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileName
  3: string groupId
  4: string parentId
  5: map<string, string> extraParam
}

struct DeleteFileArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct DeleteFileResult {}
