include "base.thrift"

namespace cpp nubeoapi.clouddoc

// upgradeToKnowledgeBase takes a CommonRequestArg whose `extraParam` may hold "drive_id", "file_id" and "no_open_ai",
// which is on when it is "1". getKnowledgeManagmentInfo does not read its argument at all.

struct BatchGetKnowledgeGroupInfoArg {
  1: required base.RequestBaseInfo baseInfo
  2: list<string> groupIds
  3: map<string, string> extraParam
}
