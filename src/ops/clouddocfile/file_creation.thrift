include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct CreateOnlineDocumentArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileType
  3: string parentId
  4: string groupId
  5: string companyId
  6: string entrance
  7: string userId
  8: string client
  9: i64 startTime
  10: string from_
  11: map<string, string> extraParam
}

struct CreateShortcutFileArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string groupId
  3: required string parentId
  4: required string fileName
  5: required string oriFileId
  6: map<string, string> extraParam
}

struct GetSoftLinkInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: map<string, string> extraParam
}
