include "base.thrift"

namespace cpp nubeoapi.others

/** `withPrivate` counts only together with `bIPAccessRestriction`. */
struct GetWorkspaceStatusArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fields
  3: list<string> statusList
  4: bool withPrivate
  5: bool bIPAccessRestriction
  6: map<string, string> extraParam
}

struct WorkspaceCompanyFileIconItem {
  1: bool isDefault
  2: i32 openness
  3: i32 saturation
  4: string defaultUrl
  5: map<string, string> extraParam
}

/** `extraParam`: "viewStatus", a JSON array, when the service names one. */
struct WorkspaceCompanyItem {
  1: string id
  2: string logo
  3: string name
  4: i32 roleId
  5: WorkspaceCompanyFileIconItem fileIcon
  6: map<string, string> extraParam
}

/** A failed call fills only `code`, and "msg" in `extraParam`. */
struct GetWorkspaceStatusResult {
  1: string code
  2: base.ResultMsgResult resultMsg
  3: bool isNewView
  4: string workspace
  5: i64 activityTime
  6: list<WorkspaceCompanyItem> companyItemList
  7: map<string, string> extraParam
}

struct ChangeWorkspaceStatusArg {
  1: required base.RequestBaseInfo baseInfo
  2: i64 companyId
  3: map<string, string> extraParam
}
