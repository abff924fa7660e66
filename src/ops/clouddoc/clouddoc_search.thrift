include "base.thrift"

namespace cpp nubeoapi.clouddoc

/** `folderId` and `groupId` are not sent. */
struct SearchArg {
  1: required base.RequestBaseInfo baseInfo
  2: string searchName
  3: string exts
  4: string orderBy
  5: string order
  6: i32 offset
  7: i32 count
  8: string folderId
  9: string groupId
  10: bool includeFolder
  11: bool includeGroupFile
  12: map<string, string> extraParam
}

/** With the `folderId` "teams", neither it nor `groupId` narrows the search. */
struct ContentSearchArg {
  1: required base.RequestBaseInfo baseInfo
  2: string searchName
  3: string exts
  4: string orderBy
  5: string order
  6: i32 offset
  7: i32 count
  8: string folderId
  9: string groupId
  10: bool includeFolder
  11: bool searchFileName
  12: bool searchFileContent
  13: i32 highlightLen
  14: map<string, string> extraParam
}

struct CloudFileSearchArg {
  1: required base.RequestBaseInfo baseInfo
  2: string searchName
  3: i32 offset
  4: i32 count
  5: string parentId
  6: string groupId
  7: string orderBy
  8: string order
  9: string exts
  10: bool searchFileContent
  11: string channel
  12: string deviceId
  13: bool includeFolder
  14: map<string, string> extraParam
}

struct ChangeContentSearchStatusArg {
  1: required base.RequestBaseInfo baseInfo
  2: i32 status
  3: map<string, string> extraParam
}

struct ChangeContentSearchStatusResult {
  1: string result
  2: string userId
  3: i64 cTime
  4: i64 mTime
  5: i64 eTime
  6: i64 status
  7: map<string, string> extraParam
}

struct GetContentSearchStatusArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetContentSearchStatusResult {
  1: string result
  2: i64 status
  3: map<string, string> extraParam
}
