include "base.thrift"
include "shared_file.thrift"

namespace cpp nubeoapi.clouddoc

struct LinkInfo {
  1: string sid
  2: string fileId
  3: string userId
  4: i64 cTime
  5: string chkCode
  6: i32 clicked
  7: i64 groupId
  8: string status
  9: string ranges
  10: string permission
  11: i64 expirePeriod
  12: i64 expireTime
  13: i64 fileMTime
  14: i32 downloadPerm
  15: shared_file.CreatorInfo creatorInfo
  16: i32 corpId
  17: map<string, string> extraParam
}

struct CLinkInfo {
  1: string sid
  2: string fileId
  3: string userId
  4: i64 cTime
  5: string chkCode
  6: i32 clicked
  7: string groupId
  8: string status
  9: string ranges
  10: string permission
  11: i64 expirePeriod
  12: i64 expireTime
  13: i64 fileMTime
  14: bool downloadPerm
  15: shared_file.CreatorInfo creatorInfo
  16: string corpId
  17: map<string, string> extraParam
}

struct LinkExtends {
  1: string email
  2: string phone
  3: map<string, string> extraParam
}

struct LinkCreator {
  1: string avatar
  2: i32 corpId
  3: LinkExtends linkExtends
  4: i64 id
  5: string name
  6: i32 vip
  7: map<string, string> extraParam
}

struct LinkGroup {
  1: i32 corpId
  2: LinkCreator creator
  3: i64 id
  4: string name
  5: string type
  6: map<string, string> extraParam
}

struct LinkMember {
  1: string id
  2: string name
  3: string avatar
  4: string corpId
  5: string account
  6: string permission
  7: string status
  8: LinkExtends linkExtends
  9: map<string, string> extraParam
}

struct LinkExtra {
  1: bool isCorpFile
  2: map<string, string> extraParam
}

/** `extraParam` may hold "check_collaboration": "true", or anything else for false. */
struct GetLinkInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: bool includeLinkMembers
  4: map<string, string> extraParam
}

/** The i32 fields, here and in the nested records, keep only the low 32 bits; `jsonValue` holds the full values. */
struct GetLinkInfoResult {
  1: base.ResultMsgResult resultMsgResult
  2: CLinkInfo cLinkInfo
  3: string cLinkUrl
  4: i32 corpid
  5: shared_file.CreatorInfo creatorInfo
  6: i64 cTime
  7: bool deleted
  8: LinkExtra extra
  9: string fName
  10: string fSha
  11: i64 fSize
  12: string fType
  13: i64 fVer
  14: LinkGroup group
  15: i64 groupId
  16: i64 id
  17: LinkInfo linkInfo
  18: list<LinkMember> linkMemberList
  19: string linkUrl
  20: shared_file.CreatorInfo modifier
  21: i64 mTime
  22: i32 parentId
  23: i32 store
  24: string storeid
  25: string userPermission
  26: string jsonValue
  27: map<string, string> extraParam
}

/** `extraParam` may hold "check_collaboration": "true", or anything else for false. */
struct GetLinkInfoBySidArg {
  1: required base.RequestBaseInfo baseInfo
  2: string sid
  3: bool includeLinkMembers
  4: map<string, string> extraParam
}

struct SidLinkInfo {
  1: base.ResultMsgResult resultMsgResult
  2: string fileId
  3: string groupId
  4: map<string, string> extraParam
}

struct GetLinkInfoBySidResult {
  1: base.ResultMsgResult resultMsgResult
  2: string jsonValue
  3: SidLinkInfo sidLinkInfo
  4: map<string, string> extraParam
}

/** `extraParam` may hold "check_collaboration": "true", or anything else for false. */
struct GetLinkInfo_V5Arg {
  1: required base.RequestBaseInfo baseInfo
  2: required string id
  3: map<string, string> extraParam
}

/** `ids` is a list of file ids joined with commas. A reply that lists no link is a ParseError. */
struct GetBatchLinkInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string ids
  3: required bool withSharer = true
  4: map<string, string> extraParam
}

struct BatchLinkInfo {
  1: string fileId
  2: string groupId
  3: string linkId
  4: string linkUrl
  5: shared_file.CreatorInfo shareCreator
  6: map<string, string> extraParam
}

struct GetBatchLinkInfoResult {
  1: list<BatchLinkInfo> linkInfoList
  2: map<string, string> extraParam
}

/** `includeLinkMembers` is not sent. */
struct GetLinkConvertInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fileId
  3: bool includeLinkMembers
  4: map<string, string> extraParam
}
