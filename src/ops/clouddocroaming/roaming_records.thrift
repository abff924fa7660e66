include "base.thrift"

namespace cpp nubeoapi.clouddoc

/** One use of a document on one of the user's devices. */
struct RecentFileItem {
  1: bool deleted
  2: bool isTmp
  3: bool fake
  4: i32 fileState
  5: i64 collectTime
  6: i64 cTime
  7: i64 mTime
  8: i64 fileTime
  9: i64 size
  10: i64 cacheFver
  11: i64 srcMTime
  12: i64 fVer
  13: i64 lastUserModifyTime
  14: string appType
  15: string b64fName
  16: string curDeviceId
  17: string curDeviceName
  18: string curDeviceType
  19: string fileSrc
  20: string fileSrcType
  21: string fileId
  22: string groupId
  23: string name
  24: string operation
  25: string opv
  26: string oriDevId
  27: string oriDevName
  28: string oriDevType
  29: string path
  30: string roamingId
  31: string status
  32: string summary
  33: string thumbnail
  34: string userId
  35: string taskId
  36: string cachePath
  37: string sha1
  38: string lastUserId
  39: string fileType
  40: string external
  41: map<string, string> extraParam
}

/** The cloud file that a RecentFileItem refers to. */
struct RecentFile {
  1: i64 fileId
  2: i64 groupId
  3: i64 userId
  4: i64 fVer
  5: i64 mTime
  6: string sha1
  7: string fType
  8: i64 tagId
  9: map<string, string> extraParam
}

struct RoamingRecord {
  1: RecentFileItem recentFileItem
  2: RecentFile recentFile
  3: map<string, string> extraParam
}

/** An id that is 0 or no number is left out. A `status` that the service does not know is sent as "uploadfail". */
struct AddRoamingRecordParam {
  1: string fileId
  2: string groupId
  3: string parentId
  4: string fileName
  5: string appType
  6: string operation
  7: i64 fileSize
  8: i64 createTime
  9: string status
  10: string filePath
  11: string deviceId
  12: string deviceName
  13: string deviceType
  14: map<string, string> extraParam
}

struct AddRoamingFileRecordArg {
  1: required base.RequestBaseInfo baseInfo
  2: AddRoamingRecordParam param
  3: map<string, string> extraParam
}

struct AddRoamingFileRecordResult {
  1: string result
  2: RoamingRecord roamingRecord
  3: map<string, string> extraParam
}

/**
 * With `supportV5`, `offset` is the `nextRecordTime` of the page before, and `extraParam` may hold "exts",
 * "excludeExts", "filter_creator_type", "filter_creator_list" and "enableFromLastLogin". The last, when "true", lets
 * the last logged-in account stand in while nobody is logged in: for every call of the process, until this operation is
 * given another value.
 */
struct GetRecentRoamingFilesArg {
  1: required base.RequestBaseInfo baseInfo
  2: bool supportV5
  3: i32 count
  4: i64 offset
  5: string locations
  6: map<string, string> extraParam
}

/** `extraParam` holds the reply text under "jsonValue", and under "next" whether another page follows. */
struct GetRecentRoamingFilesResult {
  1: list<RoamingRecord> roamingRecordList
  2: i64 nextRecordTime
  3: map<string, string> extraParam
}

/** `timeline` is the latest modification time to list; 0 for the first page. */
struct GetRoamingRecordList_v5Arg {
  1: required base.RequestBaseInfo baseInfo
  2: i64 count
  3: i64 timeline
  4: map<string, string> extraParam
}

struct GetRoamingRecordList_v5Result {
  1: list<RoamingRecord> roamingRecordList
  2: map<string, string> extraParam
}

struct GetRoamingFileInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: map<string, string> extraParam
}

struct UpdateRoamingPathArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string filePath
  4: map<string, string> extraParam
}

struct GetRoamingMaxOpversionArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetRoamingMaxOpversionResult {
  1: string result
  2: i64 opversion
  3: map<string, string> extraParam
}

struct GetRoamingFileListArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetRoamingFileListResult {}
