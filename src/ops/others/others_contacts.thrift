include "base.thrift"

namespace cpp nubeoapi.others

/**
 * `extraParam`: "searchname", "user_ids", "highlight_len", "order", "search_operator_scope" and "sort_by" go into the
 * query under these names.
 */
struct GetContactArg {
  1: required base.RequestBaseInfo baseInfo
  2: i64 count = 30
  3: i64 offset = 0
  4: string deptIds
  5: string groupId
  6: map<string, string> extraParam
}

struct GetWVRecentUnreadArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetWVRecentChatsArg {
  1: required base.RequestBaseInfo baseInfo
  2: required i64 page_size
  3: map<string, string> extraParam
}
