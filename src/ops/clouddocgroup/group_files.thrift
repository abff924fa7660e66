include "base.thrift"
include "shared_file.thrift"

namespace cpp nubeoapi.clouddoc

struct GetInfoListParam {
  1: string groupId
  2: string parentId
  3: i32 offset = 0
  4: i32 count = 200
  5: string filter
  6: bool isCrond
  7: bool includeFolders
  8: map<string, string> extraParam
}

/** `extraParam` may hold "orderBy", "order", "exts", "excludeExts", "ignore", "filter" and "withLink". */
struct GetInfoListArg {
  1: required base.RequestBaseInfo baseInfo
  2: GetInfoListParam getInfoListParam
  3: map<string, string> extraParam
}

/** `extraParam` may hold "order", "orderBy", "exts", "offset", "withLink" and "withShareFolderType". */
struct GetInfoListQuickArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string parentId
  4: string nextMinFileId
  5: i32 count
  6: string filter
  7: bool isBackGround
  8: bool isOverseaVersion
  9: map<string, string> extraParam
}

/** `extraParam` may hold "orderBy", "order", "exts", "excludeExts" and "ignore". */
struct GetSpecialInfoListArg {
  1: required base.RequestBaseInfo baseInfo
  2: i32 offset
  3: i32 count
  4: string filter
  5: bool linkGroup
  6: bool includeSize
  7: bool includeFolders
  8: map<string, string> extraParam
}

struct GetSpecialInfoListResult {
  1: string jsonValue
  2: map<string, string> extraParam
}

/** The `parentId` of the root is "0". */
struct GetGroupFileListArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string parentId
  4: map<string, string> extraParam
}

struct GetGroupFileListResult {
  1: list<shared_file.FileInfo> FileInfoList
  2: string jsonValue
  3: map<string, string> extraParam
}

/** The `parentId` of the root is "0". */
struct GetGroupFolderListArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string parentId
  4: map<string, string> extraParam
}

struct GetGroupFolderListResult {
  1: list<shared_file.FileInfo> FileInfoList
  2: string jsonValue
  3: map<string, string> extraParam
}

struct GetGroupFileIdArg {
  1: required base.RequestBaseInfo baseInfo
  2: list<string> groupIds
  3: map<string, string> extraParam
}

/** `groupFileIds` has an entry for every group that was asked for, empty when the service names no file. */
struct GetGroupFileIdsResult {
  1: string result
  2: map<string, string> groupFileIds
  3: map<string, string> extraParam
}

struct NameRecommendArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string parentId
  4: string fileName
  5: map<string, string> extraParam
}

struct NameRecommendResult {
  1: string result
  2: string recommendName
  3: map<string, string> extraParam
}
