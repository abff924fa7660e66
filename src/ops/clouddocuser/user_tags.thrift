include "base.thrift"
include "shared_user.thrift"

namespace cpp nubeoapi.clouddoc

struct CreateUserTagArg {
  1: required base.RequestBaseInfo baseInfo
  2: string title
  3: string attr
  4: i64 rank
  5: map<string, string> extraParam
}

struct CreateUserTagResult {
  1: shared_user.TagInfo tagInfo
  2: string jsonValue
  3: map<string, string> extraParam
}

struct ModifyUserTagArg {
  1: required base.RequestBaseInfo baseInfo
  2: string tagId
  3: string title
  4: string attr
  5: i64 rank
  6: map<string, string> extraParam
}

struct ModifyUserTagResult {
  1: list<shared_user.TagInfo> tagInfoList
  2: string jsonValue
  3: map<string, string> extraParam
}

struct DeleteUserTagArg {
  1: required base.RequestBaseInfo baseInfo
  2: string tagId
  3: map<string, string> extraParam
}

struct QueryUserTagArg {
  1: required base.RequestBaseInfo baseInfo
  2: string tagId
  3: map<string, string> extraParam
}

struct QueryUserTagResult {
  1: shared_user.TagInfo tagInfo
  3: string jsonValue
  4: map<string, string> extraParam
}

/** `extraParam` may hold "withShareFolderType". */
struct QueryUserTagsArg {
  1: required base.RequestBaseInfo baseInfo
  2: i64 start
  3: i64 size
  4: map<string, string> extraParam
}

/** `count` is the number of all the user's tags, not of those on this page. */
struct QueryUserTagsResult {
  1: list<shared_user.TagInfo> tagInfoList
  2: i32 count
  3: string jsonValue
  4: map<string, string> extraParam
}

/** Moves the tag between the tags with these two ranks. */
struct UpdateUserTagRankArg {
  1: required base.RequestBaseInfo baseInfo
  2: string tagId
  3: i64 prevRank
  4: i64 nextRank
  5: map<string, string> extraParam
}

struct UpdateUserTagRankResult {
  1: shared_user.TagInfo tagInfo
  2: string jsonValue
  3: map<string, string> extraParam
}
