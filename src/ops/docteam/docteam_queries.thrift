include "base.thrift"
include "shared_user.thrift"

namespace cpp nubeoapi.docteam

struct BatchQueryDocTeamsArg {
  1: required base.RequestBaseInfo baseInfo
  2: list<string> fileIds
  3: map<string, string> headers
  4: map<string, string> extraParam
}

struct CollaborativeUserInfo {
  1: i64 joinTime
  2: string userId
  3: string clientType
  4: string clientVersion
  5: string clientChannel
  6: string deviceId
  7: string zorqDeviceId
  8: string zorqDeviceName
  9: string roamingDeviceId
  10: set<string> status
}

struct DocCollaborativeInfo {
  1: i64 fileVer
  2: string fileId
  3: list<CollaborativeUserInfo> collaborativeUserInfoList
}

struct BatchQueryDocTeamsResult {
  1: list<DocCollaborativeInfo> docCollaborativeInfoList
  2: map<string, string> extraParam
}

/**
 * The flags and the counts apply from `apiVersion` 2. A negative count is not sent, and `maxUserCount` only in place
 * of a negative `maxMemberCount`.
 */
struct QueryDocTeamStatusArg {
  1: required base.RequestBaseInfo baseInfo
  2: bool lockStatusOnly
  3: bool needCreatorInfo
  4: bool needPermission
  5: i32 apiVersion
  6: i32 maxMemberCount
  7: i32 maxUserCount
  8: string fileId
  9: map<string, string> headers
  10: map<string, string> extraParam
}

/** `fileIds` is a comma-separated list. */
struct QueryBatchDocTeamStatusArg {
  1: required base.RequestBaseInfo baseInfo
  2: bool lockStatusOnly
  3: bool needCreatorInfo
  4: bool needPermission
  5: string fileIds
  6: map<string, string> headers
  7: map<string, string> extraParam
}

struct QueryDocTeamUserInfosArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: list<string> userIds
  4: map<string, string> headers
  5: map<string, string> extraParam
}

/** Of each user, `userId`, `nickName` and `pic` are filled. */
struct QueryDocTeamUserInfosResult {
  1: string fileId
  2: list<shared_user.UserInfo> userInfoList
}

/** `fileIds` is a comma-separated list. */
struct QueryBatchDocCoopUserInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileIds
  3: map<string, string> headers
  4: map<string, string> extraParam
}

/**
 * `extraParam` may hold "limit" (1 to 15), "time" (seconds since 1970; 0 is now), "excludeOnline", "includeReader"
 * and "disableSticky".
 */
struct QueryRecentlyCollaboratorListArg {
  1: required base.RequestBaseInfo baseInfo
  2: required list<string> fileIds
  3: map<string, string> headers
  4: map<string, string> extraParam
}
