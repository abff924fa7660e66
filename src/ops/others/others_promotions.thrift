include "base.thrift"

namespace cpp nubeoapi.others

struct GetPromoPolicyArg {
  1: required base.RequestBaseInfo baseInfo
  2: string windowKey
  3: string companyId
  4: string groupId
  5: string debug
  6: string utmSoucre
  7: string utmMedium
  8: string utmContent
  9: string utmCampaign
  10: string utmTerm
  11: string utmBuysource
  12: string channelVersion
  13: map<string, string> extraParam
}

struct GetPromoPolicyV3Arg {
  1: required base.RequestBaseInfo baseInfo
  2: string windowKey
  3: string companyId
  4: string groupId
  5: string debug
  6: string utmSource
  7: string utmMedium
  8: string utmContent
  9: string utmCampaign
  10: string utmTerm
  11: string utmBuysource
  12: string ssid
  13: string channelVersion
  14: map<string, string> extraParam
}

struct GetRelatedAccountPromoPolicyArg {
  1: required base.RequestBaseInfo baseInfo
  2: string windowKey
  3: string userId
  4: string companyId
  5: string groupId
  6: string debug
  7: string utmSoucre
  8: string utmMedium
  9: string utmContent
  10: string utmCampaign
  11: string utmTerm
  12: string utmBuysource
  13: string channelVersion
  14: map<string, string> extraParam
}

/** An event without `activity`, `element`, `operate` or `page` is not sent. */
struct NotifyPromoEventArg {
  1: required base.RequestBaseInfo baseInfo
  2: string activity
  3: string companyId
  4: string dynamicPart
  5: string element
  6: string groupId
  7: string operate
  8: string page
  12: map<string, string> extraParam
}
