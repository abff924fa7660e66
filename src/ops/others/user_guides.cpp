#include "ops/common/operation.h"

#include <nubeoapi/records/others_user_guides_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::others;

/// Goes to the bare base URL.
class KGetUserGuideStatus final : public ResultMsgOperation<GetUserGuideStatusArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getUserGuideStatus";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::DocsCn);
    }
};
NUBEO_DEFINE_CREATOR(KGetUserGuideStatus)

/// Goes to the bare base URL.
class KSetUserGuideStatus final : public ResultMsgOperation<SetUserGuideStatusArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.setUserGuideStatus";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.contentType = ContentType::Json;
        request.part.host = getDomainById(Domain::DocsCn);
    }
};
NUBEO_DEFINE_CREATOR(KSetUserGuideStatus)

class KGetAIDocChatGuideStatus final : public DirectJsonOperation<GetAIDocChatGuideStatusArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.GetAIDocChatGuideStatus";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Ranva);
        request.part.path = "/insight/api/app/v1/user/personal/guidance/status";
    }
};
NUBEO_DEFINE_CREATOR(KGetAIDocChatGuideStatus)

class KSetAIDocChatGuideDone final : public DirectJsonOperation<SetAIDocChatGuideDoneArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.SetAIDocChatGuideDone";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Ranva);
        request.part.path = "/insight/api/app/v1/user/personal/guidance/done";
        request.part.query = fillQuery("scene=%1", arg.scene);
    }
};
NUBEO_DEFINE_CREATOR(KSetAIDocChatGuideDone)

class KGetAccountTipsStatus final : public JsonOperation<GetAccountTipsStatusArg, GetAccountTipsStatusResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getAccountTipsStatus";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::AccountUrl);
        request.part.path = fillPath("/api/v3/login/account_tips?from_client=%1", textBeforeNul(arg.fromClient));
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "result", result.result);
        readJsonStdString(reply, "is_change_entry_tips", result.is_change_entry_tips);
        readJsonStdString(reply, "is_account_tips", result.is_account_tips);
        readJsonStdString(reply, "is_login_account_tips", result.is_login_account_tips);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetAccountTipsStatus)

class KSetAccountTipsRecord final : public JsonOperation<SetAccountTipsRecordArg, SetAccountTipsRecordResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.setAccountTipsRecord";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::AccountUrl);
        request.part.path = "/api/v3/login/account_tips_record";
        setJsonBody(request, {{"from_client", textBeforeNul(arg.fromClient)}, {"scene", textBeforeNul(arg.scene)}});
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "result", result.result);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KSetAccountTipsRecord)

} // namespace quarn::nubeo
