include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct GetCompanyInfoListArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetCompanyInfoListResult {
  1: string jsonValue
  2: map<string, string> extraParam
}

struct GetLinkCompanyListArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct LinkCompanyInfo {
  1: string id
  2: string name
  3: string phone
  4: string wirePhone
  5: string email
  6: string province
  7: string city
  8: map<string, string> extraParam
}

struct GetLinkCompanyListResult {
  1: list<LinkCompanyInfo> linkCompanyList
  2: map<string, string> extraParam
}

struct GetCompanySpaceListArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct CompanySpaceUsageInfo {
  1: string corpid
  2: string used
  3: string total
  4: map<string, string> extraParam
}

struct GetCompanySpaceListResult {
  1: list<CompanySpaceUsageInfo> spaceInfoList
  2: string jsonValue
  3: map<string, string> extraParam
}

struct GetCompanySpaceWithAppArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string companyId
}

struct GetCompanyGroupSpaceUsageArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string companyId
  3: required string groupId
}

struct CompanyGroupSearchIntranetArg {
  1: required base.RequestBaseInfo baseInfo
  2: string keywords
  3: i32 offset
  4: i32 limit
  5: map<string, string> extraParam
}

struct CompanyGroupIntranetInfo {
  1: string groupName
  2: string companyId
  3: string deptId
  4: string avatar
  5: string ownerId
  6: string contactsId
  7: bool autoConvertState
  8: i32 status
  9: i32 contactsType
  10: i64 ctime
  11: i64 mtime
  12: map<string, string> extraParam
}

struct CompanyGroupSearchIntranetResult {
  1: list<CompanyGroupIntranetInfo> groupsList
  2: i32 total
  3: base.ResultMsgResult resultMsg
  4: string jsonValue
  5: map<string, string> extraParam
}

/** Only the first of `fileIds` is asked about. */
struct GetBatchFolderStorageInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: list<string> fileIds
  3: i64 groupId
}

struct FolderFailMsg {
  1: i64 fileId
  2: string msg
  3: string result
}

struct FolderItem {
  1: i64 count
  2: i64 fileId
  3: string name
  4: i64 size
  5: string type
}

/** Holds one folder or else one failure. */
struct GetBatchFolderStorageInfoResult {
  1: list<FolderFailMsg> failList
  2: list<FolderItem> folders
  3: string result
}
