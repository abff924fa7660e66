include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct SetRoamingSyncStatusArg {
  1: required base.RequestBaseInfo baseInfo
  2: string status
  3: string tag
  4: map<string, string> extraParam
}

struct GetRoamingSyncStatusArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetRoamingSyncStatusResult {
  1: base.ResultMsgResult resultMsg
  2: string switchTag
  3: string tag
  4: i64 mTime
  5: map<string, string> extraParam
}

/** A group that can receive roamed files. */
struct RoamingGroupItem {
  1: string groupId
  2: string type
  3: string companyId
  4: string companyName
  5: bool selected
  6: map<string, string> extraParam
}

struct GetRoamingGroupArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetRoamingGroupResult {
  1: base.ResultMsgResult resultMsg
  2: list<RoamingGroupItem> roamingGroupList
  3: map<string, string> extraParam
}

struct GetCurrentDefaultRoamingBoxArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetCurrentDefaultRoamingBoxResult {
  1: base.ResultMsgResult resultMsg
  2: string groupId
  3: map<string, string> extraParam
}
