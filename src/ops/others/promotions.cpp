#include "ops/common/operation.h"

#include <nubeoapi/records/others_promotions_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::others;

namespace {

/// The parameters after `arg` are those in which the three records differ. The first item too follows a "&".
template <class Arg>
QString policyQuery(const Arg& arg, const std::string& source, const std::string& userId, const std::string& ssid)
{
    QString query;
    const auto add = [&](const char* key, const std::string& value) {
        if (!value.empty())
            query += fillQuery("&%1=%2", key, value);
    };
    add("window_key", arg.windowKey);
    add("company_id", arg.companyId);
    add("user_id", userId);
    add("group_id", arg.groupId);
    add("debug", arg.debug);
    add("utm_source", source);
    add("utm_medium", arg.utmMedium);
    add("utm_content", arg.utmContent);
    add("utm_campaign", arg.utmCampaign);
    add("utm_term", arg.utmTerm);
    add("utm_buysource", arg.utmBuysource);
    add("ssid", ssid);
    add("channel_version", arg.channelVersion);
    return query;
}

} // namespace

class KPromoPolicy final : public DirectJsonOperation<GetPromoPolicyArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getPromoPolicy";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = "/ops/opsd/api/v1/policy";
        request.part.query = policyQuery(arg, arg.utmSoucre, /*userId=*/{}, /*ssid=*/{});
    }
};
NUBEO_DEFINE_CREATOR(KPromoPolicy)

class KPromoPolicyV3 final : public DirectJsonOperation<GetPromoPolicyV3Arg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getPromoPolicyV3";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = "/ops/opsd/api/v3/policy";
        request.part.query = policyQuery(arg, arg.utmSource, /*userId=*/{}, arg.ssid);
    }
};
NUBEO_DEFINE_CREATOR(KPromoPolicyV3)

class KRelatedAccountPromoPolicy final : public DirectJsonOperation<GetRelatedAccountPromoPolicyArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getRelatedAccountPromoPolicy";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = "/ops/opsd/api/v1/related_account/policy";
        request.part.query = policyQuery(arg, arg.utmSoucre, arg.userId, /*ssid=*/{});
    }
};
NUBEO_DEFINE_CREATOR(KRelatedAccountPromoPolicy)

class KNotifyPromoEvent final : public DirectJsonOperation<NotifyPromoEventArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.notifyPromoEvent";
        request.method = HttpMethod::Post;
        if (arg.activity.empty() || arg.element.empty() || arg.operate.empty() || arg.page.empty())
            return;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = "/ops/events-ship/api/v2/events";
        JsonObject body{{"activity", text(arg.activity)},
                        {"element", text(arg.element)},
                        {"operate", text(arg.operate)},
                        {"page", text(arg.page)}};
        if (!arg.companyId.empty())
            body["company_ids"] = JsonArray{text(arg.companyId)};
        insertUnlessEmpty(body, "dynamic_part", arg.dynamicPart);
        if (!arg.groupId.empty())
            body["group_ids"] = JsonArray{text(arg.groupId)};
        setJsonBody(request, body);
    }
};
NUBEO_DEFINE_CREATOR(KNotifyPromoEvent)

} // namespace quarn::nubeo
