include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct CreateLinkFolderArg {
  1: required base.RequestBaseInfo baseInfo
  2: string parentId
  3: string name
  4: map<string, string> extraParam
}

struct ShareFolderArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct ShareFolderResult {}

struct CancelShareFolderArg {
  1: required base.RequestBaseInfo baseInfo
  2: string folderId
  3: map<string, string> extraParam
}
