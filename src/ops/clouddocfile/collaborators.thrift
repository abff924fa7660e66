include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct GetCollaboratorsArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string linkId
  3: required i32 offset
  4: bool clinkFlag
  5: bool withTeam
  6: map<string, string> extraParam
}

struct GetCollaboratorsCountArg {
  1: required base.RequestBaseInfo baseInfo
  2: string sid
  3: bool withTeamMember = false
  4: bool onlyVisit = false
  5: map<string, string> extraParam
}

struct GetCollaboratorsOnlineCountArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string guid
  4: i32 limit = 0
  5: bool includeReader = false
  6: bool includePc = false
  7: bool disableSticky = false
  8: bool ignoreCollaboratorSwitch = true
  9: bool excludeOnline = false
  10: bool ignoreOfflineSwitch = false
  11: string filterStatus
  12: list<string> includePermissions
  13: map<string, string> extraParam
}

struct CollabOnlineUserPermission {
  1: string name
  2: list<string> permissions
  3: map<string, string> extraParam
}

struct CollabOnlineUserAttr {
  1: string certification
  2: string companyId
  3: string companyIds
  4: string companyName
  5: string connCreateTime
  6: string email
  7: string incognito
  8: string isPlus
  9: string origPerm
  10: string realUserid
  11: string regtime
  12: map<string, string> extraParam
}

struct CollabOnlineUserInfo {
  1: string userId
  2: string nickname
  3: i64 createTime
  4: string avatarUrl
  5: string status
  6: i64 lastViewTime
  7: i64 compoundId
  8: i64 userRoleId
  9: CollabOnlineUserPermission permission
  10: CollabOnlineUserAttr attrs
  11: map<string, string> extraParam
}

struct GetCollaboratorsOnlineCountResult {
  1: required base.RequestBaseInfo baseInfo
  2: list<CollabOnlineUserInfo> users
  3: i32 total
  4: bool ignoreCollaboratorSwitch = true
  5: string jsonValue
  6: map<string, string> extraParam
}

/** `companyDepts` maps a company's id to a department's. */
struct AddTeamCollaboratorsArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string linkId
  3: required string permission
  4: list<string> teamIds
  5: map<string, string> companyDepts
  6: map<string, string> extraParam
}

struct UpdateDocsCommentSwitchArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: bool switchStatus
  4: map<string, string> extraParam
}

struct CancelFileShareArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string fileId
  4: map<string, string> extraParam
}
