include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct QuickAccessItem {
  1: bool star
  2: bool exist
  3: i32 pos
  4: i32 fileState
  5: i64 mtime
  6: i64 cacheFver
  7: string id
  8: string groupId
  9: string fileId
  10: string title
  11: string ftype
  12: string url
  13: string lastUserId
  14: string lastUserName
  15: string cloudPath
  16: string idPath
  17: string cachePath
  18: string cloudId
  19: string cloudParentId
  20: string ownerGroupId
  21: string appId
  22: map<string, string> extraParam
}

/** `extraParam` may hold "withShareFolderType". */
struct GetQuickAccessListArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetQuickAccessListResult {
  1: base.ResultMsgResult resultMsg
  2: list<QuickAccessItem> quickAccessItemList
  3: map<string, string> extraParam
}

struct SetQuickAccessItemArg {
  1: required base.RequestBaseInfo baseInfo
  2: i64 fileId
  3: i64 groupId
  4: string dst
  5: string type
  6: string url
  7: string title
  8: string appId
  9: map<string, string> extraParam
}

struct SetQuickAccessItemResult {
  1: QuickAccessItem quickAccessItem
  2: map<string, string> extraParam
}

struct UpdateQuickAccessItemArg {
  1: required base.RequestBaseInfo baseInfo
  2: i64 id
  3: string title
  4: string url
  5: map<string, string> extraParam
}

struct DragDropQuickAccessItemArg {
  1: required base.RequestBaseInfo baseInfo
  2: i64 id
  3: string dst
  4: map<string, string> extraParam
}

struct CancelQuickAccessItemArg {
  1: required base.RequestBaseInfo baseInfo
  2: i64 id
  3: map<string, string> extraParam
}

/** `key` is the application's id. */
struct VerifyQuickAccessItemArg {
  1: required base.RequestBaseInfo baseInfo
  2: string key
  3: string type
  4: map<string, string> extraParam
}

struct VerifyQuickAccessItemResult {
  1: string appId
  2: string id
  3: string type
  4: i64 mtime
  5: string url
  6: string urlTitle
  7: base.ResultMsgResult resultMsg
  8: map<string, string> extraParam
}
