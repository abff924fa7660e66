include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct GetLinksArg {
  1: required base.RequestBaseInfo baseInfo
  2: i32 offset
  3: i32 count
  4: map<string, string> extraParam
}

/** `linkValue` is the link as compact JSON. */
struct Link {
  1: string linkValue
  2: map<string, string> extraParam
}

struct GetLinksResult {
  1: list<Link> linkList
  2: map<string, string> extraParam
}

/**
 * `extraParam` may hold "orderBy", "order", "ignore", "withLink", "filter", "filter_ext_type", "filter_ext_list",
 * "filter_creator_list" and "filter_creator_type".
 */
struct GetLinks_V5Arg {
  1: required base.RequestBaseInfo baseInfo
  2: i32 offset = 0
  3: i32 count = 200
  4: string filter = "group"
  5: map<string, string> extraParam
}

/** `extraParam` may hold "orderBy", "order", "ignore", "withLink" and "filter". */
struct GetMyLinksArg {
  1: required base.RequestBaseInfo baseInfo
  2: i32 offset = 0
  3: i32 count = 200
  4: string filter = "group"
  5: map<string, string> extraParam
}

/** `extraParam` may hold "orderBy", "order", "ignore", "filter_ext_type" and "filter_ext_list". */
struct GetMyLinksV6Arg {
  1: required base.RequestBaseInfo baseInfo
  2: i32 offset = 0
  3: i32 count = 200
  4: string filter = "group"
  5: map<string, string> extraParam
}

/** `userId` is not sent. */
struct GetLinksSharedToArg {
  1: required base.RequestBaseInfo baseInfo
  2: string userId
  3: i32 offset
  4: i32 count
  5: map<string, string> extraParam
}
