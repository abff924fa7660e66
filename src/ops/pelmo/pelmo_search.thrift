include "base.thrift"

namespace cpp nubeoapi.pelmo

struct CloudDocSearchArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct CloudDocSearchResult {}

struct GetPelmoTemplateArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetPelmoTemplateResult {}

struct PelmoSearchArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct PelmoSearchResult {}

struct GetPelmoHotSearchArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetPelmoHotSearchResult {}

struct GetUserProfessionArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetUserProfessionResult {}

struct PelmoSearchRecommendArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct PelmoSearchRecommendResult {}

struct PelmoSearchWidgetArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct PelmoSearchWidgetResult {}

struct GetPelmoFuncRecommendArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetPelmoFuncRecommendResult {}

struct GetRecommendListArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetRecommendListResult {}
