include "base.thrift"

namespace cpp nubeoapi.others

struct GetCompanyGroupUpgradeRecordArg {
  1: required base.RequestBaseInfo baseInfo
  2: required i64 groupId
}

struct UpdateCompanyGroupUpgradeRecordArg {
  1: required base.RequestBaseInfo baseInfo
  2: required i64 groupId
  3: required string show
}

struct GetCompanyGroupInfoByInviteKeyArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string inviteKey
  3: required bool withCorpName
}

struct GetCorpSpecialArg {
  1: required base.RequestBaseInfo baseInfo
  2: string companyId
  3: map<string, string> extraParam
}

struct CorpSpecialItem {
  1: string groupId
  2: string type
  3: string name
  4: string companyId
  5: map<string, string> extraParam
}

struct GetCorpSpecialResult {
  1: base.ResultMsgResult resultMsg
  2: list<CorpSpecialItem> corpItemList
}

struct PinnedCompanyCloudFileArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string groupId
  3: required list<string> fileIds
  4: map<string, string> extraParam
}

struct UnPinnedCompanyCloudFileArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string groupId
  3: required string fileId
  4: map<string, string> extraParam
}
