include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct QueryFileoplogListArg {
  1: required base.RequestBaseInfo baseInfo
  2: string groupId
  3: i32 pullflag
  4: i64 minversion
  5: i64 maxversion
  6: i64 count
  7: string parentId
  8: string deviceId
  9: map<string, string> extraParam
}

struct CheckFileoplogVersionParam {
  1: string groupId
  2: string parentId
  3: i32 pullflag
  4: i64 opversion
  5: i64 lastsynctime
  6: map<string, string> extraParam
}

struct CheckFileoplogVersionArg {
  1: required base.RequestBaseInfo baseInfo
  2: list<CheckFileoplogVersionParam> checkList
  3: map<string, string> extraParam
}

struct ChecksumFileoplogParam {
  1: string groupId
  2: string parentId
  3: string deviceId
  4: i32 checktype
  5: i64 minversion
  6: i64 maxversion
  7: i64 count
  8: i64 minsynctime
  9: map<string, string> extraParam
}

struct ChecksumFileoplogArg {
  1: required base.RequestBaseInfo baseInfo
  2: list<ChecksumFileoplogParam> verifyList
  3: map<string, string> extraParam
}

struct GetVersionFileoplogParam {
  1: string groupId
  2: string parentId
  3: i32 pullflag
  4: i64 day
  5: map<string, string> extraParam
}

struct GetVersionFileoplogArg {
  1: required base.RequestBaseInfo baseInfo
  2: list<GetVersionFileoplogParam> versionList
  3: map<string, string> extraParam
}
