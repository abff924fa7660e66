include "base.thrift"

namespace cpp nubeoapi.others

struct GetCompanyServiceSpaceArg {
  1: required base.RequestBaseInfo baseInfo
  2: required list<string> companyIds
  3: map<string, string> extraParam
}

struct GetCompanyUserAllocatedSpaceInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string companyId
  3: map<string, string> extraParam
}

struct GetCompanyServiceOverdueSpaceArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string companyId
  3: required string privName
  4: map<string, string> extraParam
}

struct GetCompanyPackageUpgradableArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string spkgName
  3: required string privName
  4: map<string, string> extraParam
}

struct GetCompanySpackagesPrivilegeArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string spkgName
  4: map<string, string> extraParam
}

struct GetCompanySpacesUsageArg {
  1: required base.RequestBaseInfo baseInfo
  2: string companyId
  4: list<string> fields
  5: map<string, string> extraParam
}

struct QueryCloudStorageUsageArg {
  1: required base.RequestBaseInfo baseInfo
  2: required list<string> fileIds
  3: required string type
  4: map<string, string> extraParam
}

/** A "Cookie" among the `headers` replaces the login cookies. */
struct NotifyGroupCreatorSpaceFullArg {
  1: required base.RequestBaseInfo baseInfo
  2: string spaceOwnerId
  3: map<string, string> headers
  4: map<string, string> extraParam
}

struct NotifyGroupCreatorSpaceFullResult {
  1: i32 code
  2: bool isOk
  3: string msg
  4: map<string, string> extraParam
}
