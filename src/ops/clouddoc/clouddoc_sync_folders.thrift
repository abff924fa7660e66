include "base.thrift"
include "clouddoc_star_tags.thrift"

namespace cpp nubeoapi.clouddoc

struct GetSyncFolderTagListArg {
  1: required base.RequestBaseInfo baseInfo
  2: i64 offset
  3: i64 count
  4: map<string, string> extraParam
}

struct GetSyncFolderTagListResult {
  1: list<clouddoc_star_tags.StarItem> starItemList
  2: map<string, string> extraParam
}

struct GetCompanySyncFolderTagListArg {
  1: required base.RequestBaseInfo baseInfo
  2: i64 offset
  3: i64 limit
  4: string companyId
  5: map<string, string> extraParam
}

struct GetCompanySyncFolderTagListResult {
  1: list<clouddoc_star_tags.StarItem> starItemList
  2: map<string, string> extraParam
}

struct SetSyncFolderTagArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string groupId
  4: string profile
  5: map<string, string> extraParam
}

struct SyncFolderTag {
  1: string fileId
  2: string fileName
  3: string type
  4: string groupId
  5: map<string, string> extraParam
}

struct SetSyncFolderTagResult {
  1: string result
  2: SyncFolderTag syncFolderTag
  3: map<string, string> extraParam
}

struct DeleteSyncFolderTagArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: map<string, string> extraParam
}
