include "base.thrift"
include "shared_file.thrift"

namespace cpp nubeoapi.clouddoc

struct CreateSmartFolderArg {
  1: required base.RequestBaseInfo baseInfo
  2: string folderID
  3: list<string> subPathList
  4: map<string, string> extraParam
}

struct CreateSmartFolderResult {
  1: shared_file.FileInfo folderInfo
  2: list<shared_file.FileInfo> subPathInfo
  3: string jsonValue
  4: map<string, string> extraParam
}

struct GetSmartFolderInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetSmartFolderInfoResult {
  1: bool actived
  2: bool smartFolder
  3: bool exist
  4: bool virtualTopDeleted
  5: shared_file.FileInfo fileInfo
  6: string jsonValue
  7: map<string, string> extraParam
}

struct DeleteSmartFolderArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct DeleteSmartFolderResult {
  1: string jsonValue
  2: map<string, string> extraParam
}

struct BatchCheckSmartFolderArg {
  1: required base.RequestBaseInfo baseInfo
  2: list<string> folderIDList
  3: map<string, string> extraParam
}

struct BatchCheckSmartFolderResult {
  1: list<string> smartFolderIDList
  2: string jsonValue
  3: map<string, string> extraParam
}
