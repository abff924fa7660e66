include "base.thrift"

namespace cpp nubeoapi.clouddoc

/** Empty texts are not sent. */
struct ChangeLinkSettingArg {
  1: required base.RequestBaseInfo baseInfo
  2: string linkSid
  3: string range
  4: string permission
  5: string period
  6: string download
  7: map<string, string> extraParam
}

/** Empty texts and lists are not sent. */
struct ChangeLinkSettingV5Arg {
  1: required base.RequestBaseInfo baseInfo
  2: string linkSid
  3: string permission
  4: list<string> companyDept
  5: list<string> vtqTeam
  6: map<string, string> extraParam
}

/** `chkCode` false sets an empty access code; true names none and leaves it to the service. */
struct SetLinkChkCodeArg {
  1: required base.RequestBaseInfo baseInfo
  2: string linkSid
  3: bool chkCode
  4: map<string, string> extraParam
}

/**
 * Empty texts and negative numbers are not sent. `extraParam` may hold "status", "extraPermList" (joined with commas)
 * and "cooperationStatus", whose value "collaboration_off" replaces that list.
 */
struct SetupLinkPermissionV5Arg {
  1: required base.RequestBaseInfo baseInfo
  2: required string linkId
  3: required string range
  4: required string permission
  5: i64 period
  6: i32 downloadPermission
  7: map<string, string> extraParam
}
