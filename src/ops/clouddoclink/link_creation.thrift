include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct MakeLinksArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: bool bCLink
  4: bool reset
  5: string period
  6: map<string, string> extraParam
}

/** When empty, `permission` is "write", `range` is "anyone" and `status` is "close". */
struct MakeLinksV5Arg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: string permission
  4: string range
  5: string status
  6: i32 period
  7: i32 downloadPerm
  8: bool bCLink = true
  9: bool reset
  10: map<string, string> extraParam
}

struct OperationShareLink_V5Arg {
  1: required base.RequestBaseInfo baseInfo
  2: required string fileId
  3: bool reset
  4: string status = "open"
  5: i64 period
  6: string permission = "read"
  7: i32 download_perm
  8: string range = "anyone"
  9: bool clink
  10: list<string> ext_perm_list
  11: map<string, string> extraParam
}

/** `permission` true lets others write; false lets them read. */
struct MakeLinkByLocalFileArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: string parentId
  4: string name
  5: i64 size
  6: bool permission
  7: bool unlimitedSize
  8: bool mustCreate = true
  9: list<string> parentPathList
  10: string store = "zq5"
  11: map<string, string> extraParam
}

struct MakeLinkByLocalFileResult {
  1: base.ResultMsgResult resultMsg
  2: string fileId
  3: string groupId
  4: string parentId
  5: string linkFileName
  6: string linkUrl
  7: string chkCode
  8: map<string, string> extraParam
}
