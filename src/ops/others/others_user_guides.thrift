include "base.thrift"

namespace cpp nubeoapi.others

struct GetUserGuideStatusArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct SetUserGuideStatusArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct GetAIDocChatGuideStatusArg {
  1: required base.RequestBaseInfo baseInfo
  2: map<string, string> extraParam
}

struct SetAIDocChatGuideDoneArg {
  1: required base.RequestBaseInfo baseInfo
  2: string scene
  3: map<string, string> extraParam
}

struct GetAccountTipsStatusArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fromClient
  3: map<string, string> extraParam
}

/** The flags are the service's values as text, such as "true" or "1". */
struct GetAccountTipsStatusResult {
  1: string result
  2: string is_change_entry_tips
  3: string is_account_tips
  4: string is_login_account_tips
  5: map<string, string> extraParam
}

struct SetAccountTipsRecordArg {
  1: required base.RequestBaseInfo baseInfo
  2: string fromClient
  3: string scene
  4: map<string, string> extraParam
}

struct SetAccountTipsRecordResult {
  1: string result
  2: map<string, string> extraParam
}
