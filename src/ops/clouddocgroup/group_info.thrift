include "base.thrift"
include "shared_events.thrift"
include "shared_group.thrift"

namespace cpp nubeoapi.clouddoc

/** `extraParam` may hold "withExternalType". */
struct GetGroupInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: bool includeMember
  4: map<string, string> extraParam
}

struct GetGroupInfoResult {
  1: shared_group.GroupInfo groupInfo
  2: map<string, string> extraParam
}

struct GetPersonalSpaceArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetPersonalSpaceResult {
  1: shared_group.GroupInfo groupInfo
  2: map<string, string> extraParam
}

/** `groupIds` is a list joined with commas. */
struct GetGroupSpaceUsageArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupIds
  3: map<string, string> extraParam
}

/** `recycle` and `history` keep only the low 32 bits; the result's `jsonValue` holds the full values. */
struct GroupSpaceUsageInfo {
  1: i64 filesys
  2: i32 recycle
  3: i32 history
  4: i64 total
  5: i64 groupId
  6: map<string, string> extraParam
}

struct GetGroupSpaceUsageResult {
  1: list<GroupSpaceUsageInfo> GroupSpaceUsageInfoList
  2: string jsonValue
  3: map<string, string> extraParam
}

struct GetSecureGroupSettingsArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: map<string, string> extraParam
}

struct GetSecureGroupSettingsResult {
  1: string groupId
  2: string corpId
  3: string ownerId
  4: string operatorId
  5: i32 secureSwitch
  6: i32 initConvertStatus
  7: i32 initDecodeStatus
  8: string groupRights
  9: i64 ctime
  10: i64 mtime
  11: base.ResultMsgResult resultMsg
  12: string jsonValue
  13: map<string, string> extraParam
}

/** An empty `groupId` asks for the events of all groups. */
struct GetGroupEventsArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: i64 offset = 0
  4: i64 count = 20
  5: string lastid
  6: map<string, string> extraParam
}

struct GetGroupEventsResult {
  1: base.ResultMsgResult resultMsgResult
  2: list<shared_events.DriveEventsInfo> eventsList
  3: map<string, string> extraParam
}

struct GetGroupRootPermissionArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetGroupRootPermissionResult {}
