include "base.thrift"

namespace cpp nubeoapi.others

struct GetCompanyEntryControlArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string companyId
  3: map<string, string> extraParam
}

struct BatchGetCompanyAccessConfigArg {
  1: required base.RequestBaseInfo baseInfo
  2: string companyId
  3: string userId
  4: list<string> actions
  5: string resourceType
  6: string scopeType
  7: string subjectType
  8: map<string, string> extraParam
}

struct GetCompanyBackendDefaultPolicyArg {
  1: required base.RequestBaseInfo baseInfo
  2: string companyId
  3: string tags
  4: map<string, string> extraParam
}

struct GetCompanyFileStrategyArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string permType
  4: map<string, string> extraParam
}

/** Only the first 20 companies are asked for. */
struct GetSpreadControlArg {
  1: required base.RequestBaseInfo baseInfo
  2: list<string> companyIdList
  3: map<string, string> extraParam
}

struct SpreadControlItem {
  1: string companyId
  2: bool fileRestrict
  3: map<string, string> extraParam
}

struct GetSpreadControlResult {
  1: base.ResultMsgResult resultMsg
  2: list<SpreadControlItem> spreadControlItemList
  3: map<string, string> extraParam
}
