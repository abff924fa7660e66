include "base.thrift"

namespace cpp nubeoapi.others

struct GetCompanyIntroPolicyArg {
  1: required base.RequestBaseInfo baseInfo
  2: list<string> positions
  3: map<string, string> extraParam
}

/** The times are in seconds since 1970, and 0 when unknown. */
struct PolicyInfo {
  1: string id
  2: string name
  3: string position
  4: string url
  5: string title
  6: string buttonCopy
  7: string guidePageUrl
  8: string guidePageImageUrl
  9: string guidePageButtonCopy
  10: string guidePageGuideCopyUnderButton
  11: bool redPoint
  12: i64 startTime
  13: i64 endTime
  14: map<string, string> extraParam
}

struct GetCompanyIntroPolicyResult {
  1: list<PolicyInfo> policyInfoList
  2: base.ResultMsgResult resultMsg
  3: map<string, string> extraParam
}

struct GetCompanyNotifyCountsArg {
  1: required base.RequestBaseInfo baseInfo
  2: string companyId
  3: map<string, string> extraParam
}

struct GetCompanyNotifyCountsResult {
  1: string resultMsg
  2: i32 total
  3: map<string, string> extraParam
}
