include "base.thrift"
include "shared_file.thrift"

namespace cpp nubeoapi.clouddoc

/**
 * `directJson` asks for the reply text in place of `fileInfo`. `extraParam` may hold "mustCreate" and
 * "retrieveExistent", each "true".
 */
struct CreateFolderArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string parentId
  4: string name
  5: bool supportV5
  6: bool directJson
  7: map<string, string> extraParam
}

struct CreateFolderResult {
  1: shared_file.FileInfo fileInfo
  2: string jsonValue
  3: string folderId
  4: string resultMsg
  5: string errMsg
  6: map<string, string> extraParam
}

/** `parentPath` names the folders between `parentId` and the new one. */
struct CreateCloudFolderByPathArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string parentId
  4: string folderName
  5: list<string> parentPath
  6: map<string, string> extraParam
}

struct CreateCloudFolderByPathResult {
  1: string result
  2: string folderId
  3: string groupId
  4: string parentId
  5: string jsonValue
  6: map<string, string> extraParam
}

struct GetCloudFolderInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: string parentId
  3: string groupId
  4: string path
  5: map<string, string> extraParam
}

struct GetCloudFolderInfoResult {
  1: shared_file.FileInfo fileInfo
  2: base.ResultMsgResult resultMsg
  3: map<string, string> extraParam
}
