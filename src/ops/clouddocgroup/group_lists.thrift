include "base.thrift"
include "shared_file.thrift"
include "shared_group.thrift"

namespace cpp nubeoapi.clouddoc

/** `crondSync` marks the request as background synchronisation. */
struct GetGroupInfoListArg {
  1: required base.RequestBaseInfo baseInfo
  2: bool crondSync
  3: map<string, string> extraParam
}

struct GetGroupInfoListResult {
  1: required list<shared_group.GroupInfo> groupInfoList
  2: map<string, string> extraParam
}

/** `extraParam` may hold "withSpecial", "withTmp", "withExternalType" and "includeExts" ("true"). */
struct GetCompanyGroupInfoListArg {
  1: required base.RequestBaseInfo baseInfo
  2: string companyId
  3: i32 offset = 0
  4: i32 count = 200
  5: map<string, string> extraParam
}

struct GetSharedFolderInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: i64 offset = 0
  3: i64 count = 20
  4: map<string, string> extraParam
}

/** `searchName` is plain text, not percent-encoded. A number that is 0 is not sent. */
struct CompanyGroupSearchArg {
  1: required base.RequestBaseInfo baseInfo
  2: string searchName
  3: string companyId
  4: i32 offset
  5: i32 count
  6: i64 startTime
  7: i64 endTime
  8: map<string, string> extraParam
}

struct GroupNameHighLight {
  1: list<string> groupNameList
  2: map<string, string> extraParam
}

struct CompanyGroupItem {
  1: string corpId
  2: string companyName
  3: string id
  4: string name
  5: string type
  6: bool bDefault
  7: string defaultType
  8: i64 cTime
  9: i64 mTime
  10: string userRole
  11: i64 memberCount
  12: shared_file.CreatorInfo creatorInfo
  13: GroupNameHighLight groupNameHighLight
  14: map<string, string> extraParam
}

struct CompanyGroupSearchResult {
  1: string resultCode
  2: i64 total
  3: list<CompanyGroupItem> companyGroupInfoList
  4: map<string, string> extraParam
}
