include "base.thrift"
include "shared_user.thrift"

namespace cpp nubeoapi.clouddoc

struct GetUserDataArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string userId
  3: map<string, string> extraParam
}

struct GetUserDataResult {
  1: required shared_user.UserInfo userInfo
  2: map<string, string> extraParam
}

/** The `enabled` fields describe the membership in force. */
struct UserVipInfo {
  1: i64 expireTime
  2: i32 memberId
  3: i32 hasAd
  4: string name
  5: i32 enabledMemberId
  6: string enabledName
  7: i64 enabledExpireTime
  8: map<string, string> extraParam
}

struct GetUserInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetUserInfoResult {
  1: i64 id
  2: string name
  3: string avatar
  4: string status
  5: i32 roamingswitch
  6: i64 regtime
  7: UserVipInfo vipInfo
  8: i64 corpId
  9: string corpName
  10: i32 firstLogin
  11: set<string> webGuideVersions
  12: bool createGroup
  13: i64 remainGroupNum
  14: i64 curtime
  15: bool isPlus
  16: map<string, string> extraParam
}

/** Asks about the logged-in user; `email` and `phone` are not sent. */
struct GetUsersArg {
  1: required base.RequestBaseInfo baseInfo
  2: string email
  3: i32 phone
  4: map<string, string> extraParam
}

struct GetUsersResult {
  1: string name
  2: string id
  3: string account
  4: string avatar
  5: string status
  6: string corpId
  7: map<string, string> extraParam
}
