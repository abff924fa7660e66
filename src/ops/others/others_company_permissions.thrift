include "base.thrift"

namespace cpp nubeoapi.others

struct CheckUserCompanyPermissionsArg {
  1: required base.RequestBaseInfo baseInfo
  2: string companyId
  3: string userId
  4: list<string> permissions
  5: map<string, string> extraParam
}

/** Asks about the logged-in user. */
struct CheckUserCompanyPermissionsArgV2 {
  1: required base.RequestBaseInfo baseInfo
  2: string companyId
  3: list<string> permissions
  4: map<string, string> extraParam
}

struct CheckCompanyPrivilegeReceivedArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string companyId
  3: map<string, string> extraParam
}

struct GetUserSecLabelsArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string type
  3: map<string, string> extraParam
}

struct BatchGetUserSecLabelsArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string type
  3: list<string> driveIDList
  4: map<string, string> extraParam
}

struct CheckPermissionApprovalsArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string fileId
  3: required string templateType
  4: required string permCheck
  5: map<string, string> extraParam
}

struct GetApprovalInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: string companyId
  3: string approvalId
  4: map<string, string> extraParam
}
