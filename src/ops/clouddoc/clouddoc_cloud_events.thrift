include "base.thrift"
include "shared_events.thrift"

namespace cpp nubeoapi.clouddoc

struct GetCloudEventsArg {
  1: required base.RequestBaseInfo baseInfo
  2: i64 offset
  3: i64 count
  4: bool groupOnly
  5: string lastEventId
  6: map<string, string> extraParam
}

struct GetCloudEventsResult {
  1: i32 eventSize
  2: list<shared_events.DriveEventsInfo> driveEventsInfoList
  3: map<string, string> extraParam
}

struct GetUnreadCloudEventsCountArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct UnreadCloudEvents {
  1: string groupId
  2: i64 unread
  3: map<string, string> extraParam
}

struct GetUnreadCloudEventsCountResult {
  1: list<UnreadCloudEvents> unreadCloudEventsList
  2: map<string, string> extraParam
}
