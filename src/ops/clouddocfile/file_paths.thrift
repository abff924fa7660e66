include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct GetFilePathListArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string fileId
  4: map<string, string> extraParam
}

struct FilesPathInfo {
  1: string folderName
  2: string folderId
}

struct GetFilePathListResult {
  1: string groupName
  2: list<FilesPathInfo> pathList
  3: string jsonValue
  4: map<string, string> extraParam
}

struct GetFilePathListV5Arg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string fileId
  4: map<string, string> extraParam
}

struct GetFilesFullPathArg {
  1: required base.RequestBaseInfo baseInfo
  2: string deviceId
  3: list<string> fileIds
  4: map<string, string> extraParam
}

struct GetFilesFullPathFailInfo {
  1: string fileId
  2: string result
  3: string msg
}

struct FileLinkCreator {
  1: string id
  2: string name
  3: string avatar
  4: string corpId
}

struct DeviceInfo {
  1: string fileId
  2: string deviceId
  3: string name
  4: string detail
  5: string mtime
  6: string type
  7: bool bSelf
}

struct GetFilesFullPathInfo {
  1: string fileId
  2: string path
  3: string cropId
  4: string ftype
  5: string fileSrcType
  6: FileLinkCreator linkCreator
  7: DeviceInfo deviceInfo
}

struct GetFilesFullPathResult {
  1: list<GetFilesFullPathFailInfo> failList
  2: list<GetFilesFullPathInfo> infoList
  3: string jsonValue
  4: map<string, string> extraParam
}

struct GetFilesFullPathV6Arg {
  1: required base.RequestBaseInfo baseInfo
  2: list<string> fileIds
  3: map<string, string> extraParam
}

struct GetOutFilesArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetOutFilesResult {}

struct GetRecentFilesArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetRecentFilesResult {}

struct RemoveRecentFileRecordArg {
  1: required base.RequestBaseInfo baseInfo
  2: list<string> fileIds
  3: map<string, string> extraParam
}

struct RemoveRecentFileRecordResult {}
