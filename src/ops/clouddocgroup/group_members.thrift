include "base.thrift"
include "shared_group.thrift"

namespace cpp nubeoapi.clouddoc

struct GetGroupMembersArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: i32 offset
  4: i32 count
  5: map<string, string> extraParam
}

struct GetGroupMembersResult {
  1: list<shared_group.GroupMemberInfo> members
  2: list<shared_group.GroupMemberInfo> failList
  3: base.ResultMsgResult resultMsgResult
  4: map<string, string> extraParam
}

struct AddGroupMembersArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: list<string> memberIds
  4: string memberRole
  5: map<string, string> extraParam
}

struct AddGroupMemberFailedInfo {
  1: base.ResultMsgResult resultMsgResult
  2: string userId
  3: string name
  4: map<string, string> extraParam
}

/** `failList` and `failedInfoList` describe the same failures, in the same order. */
struct AddGroupMembersResult {
  1: base.ResultMsgResult resultMsgResult
  2: list<shared_group.GroupMemberInfo> members
  3: list<shared_group.GroupMemberInfo> failList
  4: list<AddGroupMemberFailedInfo> failedInfoList
  5: map<string, string> extraParam
}

struct RemoveGroupMemberArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string memberId
  4: map<string, string> extraParam
}

struct ChangeMemberRoleArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string memberId
  4: string memberRole
  5: map<string, string> extraParam
}

/** `groups` is a list joined with commas. */
struct GetGroupsMemberInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groups
  3: bool bCategory
  4: map<string, string> extraParam
}

struct GetGroupInviteLinkArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: map<string, string> extraParam
}

struct InviteLink {
  1: string groupId
  2: string groupName
  3: string key
  4: string mTime
  5: map<string, string> extraParam
}

struct GetGroupInviteLinkResult {
  1: base.ResultMsgResult resultMsgResult
  2: string inviteUrl
  3: string plainText
  4: string title
  5: InviteLink inviteLink
  6: map<string, string> extraParam
}
