include "base.thrift"
include "shared_events.thrift"

namespace cpp nubeoapi.clouddoc

struct GetFileEventsArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string groupId
  4: i64 offset = 0
  5: i64 count = 20
  6: string lastEventId = ""
  7: map<string, string> extraParam
}

struct GetFileEventsResult {
  1: i32 eventSize
  2: list<shared_events.DriveEventsInfo> driveEventsInfoList
  3: map<string, string> extraParam
}

struct OpenFileTagArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string tagId
  4: i32 source
  5: map<string, string> extraParam
}

struct CloseFileTagArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string tagId
  4: i32 source
  5: map<string, string> extraParam
}

/** `fileIds` is a list joined with commas. */
struct BatchQueryFilesTagsArg {
  1: required base.RequestBaseInfo baseInfo
  2: string tagId
  3: string fileIds
  4: map<string, string> extraParam
}

struct CheckChangeFileTagPermissionArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string tagId
  4: map<string, string> extraParam
}
