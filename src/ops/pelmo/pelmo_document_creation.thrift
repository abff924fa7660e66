include "base.thrift"

namespace cpp nubeoapi.pelmo

/** `companyId`, `entrance` and `userId` go only into the usage event of a "flexpaper", "gridlet" or "dbsheet". */
struct CreateOnlineDocumentArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileType
  3: string parentId
  4: string groupId
  5: string companyId
  6: string entrance
  7: string userId
  8: map<string, string> extraParam
}
