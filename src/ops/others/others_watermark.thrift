include "base.thrift"

namespace cpp nubeoapi.others

struct GetBlindWaterMarkCreateConfigArg {
  1: required base.RequestBaseInfo baseInfo
  2: required string sceneType
  3: map<string, string> extraParam
}

/**
 * The host must approve of `url`, whose own query is not sent. When `method` is exactly "get", `param` is the query;
 * otherwise it is posted as a JSON object. The request carries `header` and nothing of the login.
 */
struct GetBlindWaterMarkPictureBase64Arg {
  1: required base.RequestBaseInfo baseInfo
  2: required string url
  3: required map<string, string> param
  4: map<string, string> header
  5: string method
  6: map<string, string> extraParam
}
