include "base.thrift"
include "shared_file.thrift"

namespace cpp nubeoapi.clouddoc

struct GetHistoryArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string fileId
  4: i32 offset = 0
  5: i32 count = 200
  6: map<string, string> extraParam
}

struct FileHistoryInfo {
  1: string id
  2: string fileId
  3: string groupId
  4: string fileName
  5: i64 fileSize
  6: string fileType
  7: i64 mTime
  8: i32 store
  9: i64 fileVer
  10: string fileSha
  11: string storeId
  12: bool deleted
  13: shared_file.CreatorInfo creator
  14: shared_file.CreatorInfo modifier
  15: i64 reason
  16: map<string, string> extraParam
}

/** `historyResultList` holds the same versions as JSON texts. */
struct GetHistoryResult {
  1: base.ResultMsgResult resultMsg
  2: list<FileHistoryInfo> historyInfoList
  3: list<string> historyResultList
  4: string jsonValue
  5: map<string, string> extraParam
}

struct GetHistoryVerListArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string groupId
  4: i32 offset = 0
  5: i32 count = 50
  6: map<string, string> extraParam
}

struct FileHistoryTagInfo {
  1: bool tag
  2: string tagCtime
  3: string tagMtime
  4: string tagScene
  5: map<string, string> extraParam
}

/** Only `device`, `creatorInfo` and `modifierInfo` are filled; the rest is in the result's `jsonValue`. */
struct FileHistoryItemInfo {
  1: bool deleted
  2: string device
  3: string devicename
  4: string fileid
  5: string fname
  6: string fsha
  7: i64 fsize
  8: string ftype
  9: i64 fver
  10: string groupid
  11: string id
  12: shared_file.CreatorInfo creatorInfo
  13: i64 mtime
  14: string parentid
  15: i32 reason
  16: i32 store
  17: string storeid
  18: FileHistoryTagInfo tagInfo
  19: shared_file.CreatorInfo modifierInfo
  20: map<string, string> extraParam
}

struct GetHistoryVerListResult {
  1: base.ResultMsgResult resultMsg
  2: list<FileHistoryItemInfo> historyInfoList
  3: string result
  4: string jsonValue
  5: map<string, string> extraParam
}

struct GetSpecificHistoryArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string fileId
  4: string historyId
  5: map<string, string> extraParam
}

struct GetSpecificHistoryResult {
  1: base.ResultMsgResult resultMsg
  2: string fileId
  3: string groupId
  4: string fileName
  5: i64 fileSize
  6: i64 mTime
  7: string storeType
  8: i64 fileVer
  9: string binSha1
  10: string hexSha1
  11: string userId
  12: shared_file.CreatorInfo creatorInfo
  13: shared_file.CreatorInfo modifierInfo
  14: map<string, string> extraParam
}

struct RecoverHistoryArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string fileId
  4: string historyId
  5: map<string, string> extraParam
}

struct GetHistoryDownLoadUrlArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetHistoryDownLoadUrlResult {}

struct FileHistoryVersionSetTagArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string fileVersion
  4: string scene
  5: string tagName
  6: map<string, string> extraParam
}
