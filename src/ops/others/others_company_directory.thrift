include "base.thrift"

namespace cpp nubeoapi.others

struct GetCompaniesArg {
  1: required base.RequestBaseInfo baseInfo
  2: string status
  3: string fields
  4: map<string, string> extraParam
}

struct GetCompanyDetailArg {
  1: required base.RequestBaseInfo baseInfo
  2: string companyId
  3: map<string, string> extraParam
}

struct GetCompanySelfInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: string companyId
  3: map<string, string> extraParam
}

struct GetCompanySuperAdminArg {
  1: required base.RequestBaseInfo baseInfo
  2: string companyId
  3: map<string, string> extraParam
}

struct GetCompanyUserPlatformInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string companyId
  4: map<string, string> extraParam
}

struct GetAccountCompanyUserRelatedArg {
  1: required base.RequestBaseInfo baseInfo
  2: string mode
  3: list<string> roleIdList
  4: list<string> userStatusList
  5: list<string> companyStatusList
  6: map<string, string> extraParam
}
