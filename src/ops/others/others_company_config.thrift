include "base.thrift"

namespace cpp nubeoapi.others

struct GetCompanyConfigArg {
  1: required base.RequestBaseInfo baseInfo
  2: string companyId
  3: string key
  4: string groupKey
  5: map<string, string> extraParam
}

struct GetCompanySettingArg {
  1: required base.RequestBaseInfo baseInfo
  2: string key
  3: map<string, string> extraParam
}

struct GetCompanyNavConfigArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string companyId
  3: map<string, string> extraParam
}

/** `extHeader` holds further request headers. */
struct GetCompanySplashScreenConfigArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string companyId
  3: map<string, string> extHeader
  4: map<string, string> extraParam
}

struct GetEntCloudConfigArg {
  1: required base.RequestBaseInfo baseInfo
  2: string companyId
  3: map<string, string> extraParam
}

/** `data` is sent as it is: the caller encrypts it. */
struct GetUnLoginEntCloudConfigArg {
  1: required base.RequestBaseInfo baseInfo
  2: string data
  3: map<string, string> extraParam
}

/** `companyId` is not sent. */
struct GetEntAiConfigArg {
  1: required base.RequestBaseInfo baseInfo
  2: string companyId
  3: map<string, string> extraParam
}
