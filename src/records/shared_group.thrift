include "shared_file.thrift"

namespace cpp nubeoapi.clouddoc

struct GroupMemberInfo {
  1: string id
  2: string name
  3: string avatar
  4: string role
  5: map<string, string> extraParam
}

/** A team, the user's personal space or a secret folder. `extraParam` holds "forbid_flag" and "externalType". */
struct GroupInfo {
  1: string id
  2: string applyId
  3: string corpId
  4: string name
  5: string type
  6: string defaultType
  7: i64 ctime
  8: i64 mtime
  9: shared_file.CreatorInfo creatorInfo
  10: i64 memberCount
  11: i64 memberCountLimit
  12: string userRole
  13: i64 eventAlert
  14: bool secure
  15: string groupType
  16: list<GroupMemberInfo> recentMembers
  17: map<string, string> extraParam
}
