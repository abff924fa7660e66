include "base.thrift"

namespace cpp nubeoapi.clouddoc

/** A starred, to-do or sync-folder entry, with its tag and, where it has them, its file, link and group. */
struct StarItem {
  1: string id
  2: string groupId
  3: string fileId
  4: string userId
  5: i64 ctime
  6: string source
  7: string desc
  8: string tagId
  9: string tagUserId
  10: i64 tagCtime
  11: string tagType
  12: string tagName
  13: string fileFileId
  14: string fileGroupId
  15: string fileParent
  16: string fileFname
  17: string fileFsize
  18: string fileFtype
  19: string fileMtime
  20: string filePath
  21: string linkSid
  22: string linkCreator
  23: string groupGroupId
  24: string groupType
  25: string groupName
  26: string groupMtime
  /** The name to show. */
  27: string descName
  28: bool itemInTeams = false
  29: bool itemInApply = false
  30: map<string, string> extraParam
}

struct CommonTagInfo {
  1: string id
  2: string name
  3: string type
  4: string userId
  5: i32 createTime
  6: map<string, string> extraParam
}

/** `extraParam` may hold "withLink", "exts", "excludeExts" and "withShareFolderType". */
struct GetStarTagListArg {
  1: required base.RequestBaseInfo baseInfo
  2: i64 offset
  3: i64 count
  4: string source
  5: string orderby
  6: bool orderAsc
  7: bool includeFolders
  8: string locations
  9: map<string, string> extraParam
}

/** `extraParam` may hold "withLink", "exts" and "withShareFolderType". */
struct GetTodoTagListArg {
  1: required base.RequestBaseInfo baseInfo
  2: i64 offset
  3: i64 count
  4: string source
  5: string orderby
  6: bool orderAsc
  7: map<string, string> extraParam
}

struct SetStarTagArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string groupId
  4: string source
  5: map<string, string> extraParam
}

struct SetStarTagResult {
  1: string result
  2: StarItem starItem
  3: string jsonValue
  4: map<string, string> extraParam
}

struct SetTodoTagArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string groupId
  4: string source
  5: map<string, string> extraParam
}

struct SetTodoTagResult {
  1: string result
  2: StarItem starItem
  3: string jsonValue
  4: map<string, string> extraParam
}

/** `isGroup` says whether `groupId` or `fileId` loses its mark. */
struct CancelStarTagArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string groupId
  4: bool isGroup
  5: map<string, string> extraParam
}

struct CancelTodoTagArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string groupId
  4: bool isGroup
  5: map<string, string> extraParam
}

/** `type` is "file", the same as empty, or "group". */
struct GetBatchStarInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string type
  3: required string ids
  4: map<string, string> extraParam
}

struct BatchStarInfo {
  1: string fileId
  2: string groupId
  3: string source
  4: string groupSource
  5: string userId
  6: string id
  7: string desc
  8: string corpId
  9: i32 addTime
  10: i32 createTime
  11: CommonTagInfo tagInfo
  12: map<string, string> extraParam
}

struct GetBatchStarInfoResult {
  1: list<BatchStarInfo> starInfoList
  2: string result
  3: map<string, string> extraParam
}

/** `ids` are files, whatever `type` says. */
struct GetBatchTodoInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string type
  3: required string ids
  4: map<string, string> extraParam
}

struct BatchTodoInfo {
  1: string fileId
  2: string groupId
  3: string source
  4: string groupSource
  5: string userId
  6: string id
  7: string desc
  8: string corpId
  9: i32 addTime
  10: i32 createTime
  11: CommonTagInfo tagInfo
  12: map<string, string> extraParam
}

struct GetBatchTodoInfoResult {
  1: list<BatchTodoInfo> todoInfoList
  2: string result
  3: map<string, string> extraParam
}

struct GetStarItemInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetTagItemsCountArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetTagItemsCountResult {}
