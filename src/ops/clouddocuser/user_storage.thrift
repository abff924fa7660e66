include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct GetStorageInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

/** `total` and `used` also go to the host's cloud-space information manager. */
struct GetStorageInfoResult {
  1: string name
  2: i64 id
  3: i64 total
  4: i64 used
  5: i32 createdGroupNum
  6: map<string, string> extraParam
}

struct Membership {
  1: string userId
  2: string membership
  3: map<string, string> extraParam
}

/**
 * `extraParam` may hold "type", "filter_creator_list", "filter_creator_type", "ignore", "order", "orderBy", "exts" and
 * "filter".
 */
struct GetBatchMembershipArg {
  1: required base.RequestBaseInfo baseInfo
  2: i64 count
  3: i64 offset
  4: map<string, string> extraParam
}

/** `extraParam` holds the reply text under "jsonValue". */
struct GetBatchMembershipResult {
  1: list<Membership> membershipList
  2: string result
  3: map<string, string> extraParam
}

struct GetFileVersionRetentionPolicyArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}
