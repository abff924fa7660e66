include "base.thrift"

namespace cpp nubeoapi.clouddoc

struct AutoBindTagsArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct RecommendTagFeedbackArg {
  1: required base.RequestBaseInfo baseInfo
  2: string objID
  3: string feedbackType
  4: string recommendPosition
  5: string recommendTitle
  6: map<string, string> extraParam
}

struct RecommendTagFeedbackResult {
  1: base.ResultMsgResult resultMsg
  2: string tagID
  3: string jsonValue
  4: map<string, string> extraParam
}
