#include "ops/common/checksummed_operation.h"

#include <nubeoapi/records/account_privileges_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::account;

class KGetPrivilegesInfo final : public ChecksummedOperation<GetPrivilegesInfoArg, GetPrivilegesInfoResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.account.getPrivilegesInfo";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::AccountUrl);
        request.part.path = "/api/vas/privileges";
        askForChecksum(request);
    }

    bool readReply(const QJsonObject& reply) override
    {
        const QJsonObject privileges = reply["privileges"].toObject();
        for (auto entry = privileges.begin(); entry != privileges.end(); ++entry) {
            const QJsonValue privilege = entry.value();
            if (privilege.toObject().isEmpty())
                continue;
            PrivilegesInfo& out = result.PrivilegesInfoMap[entry.key().toStdString()];
            readJsonInt64(privilege, "total", out.total);
            readJsonInt64(privilege, "time", out.time);
            readJsonInt64(privilege, "effect_at", out.effectTime);
            readJsonInt64(privilege, "expire_at", out.expireTime);
        }
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetPrivilegesInfo)

class KGetLatestProtocolAgreement final
    : public ReplyTextOperation<GetLatestProtocolAgreementArg, GetLatestProtocolAgreementResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.account.getLatestProtocolAgreement";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::AccountUrl);
        request.part.path = "/api/agreement/latest";
        request.part.query = fillQuery("names=%1", arg.names);
    }
};
NUBEO_DEFINE_CREATOR(KGetLatestProtocolAgreement)

class KGetProtocolAgreementAccepted final
    : public JsonOperation<GetProtocolAgreementAcceptedArg, GetProtocolAgreementAcceptedResult, ReplyText::Always>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.account.getProtocolAgreementAccepted";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::AccountUrl);
        request.part.path = "/api/user/agreement/accepted";
        request.part.query = fillQuery("agreementids=%1", arg.agreementIds);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonList(reply, "accepted_ids", result.acceptedIdList,
                     [](const QJsonValue& id, int32_t& out) { out = id.toInt(); });
        return reply["accepted_ids"].isArray();
    }
};
NUBEO_DEFINE_CREATOR(KGetProtocolAgreementAccepted)

class KSetAgreeProtocol final : public ResultMsgOperation<SetAgreeProtocolArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.account.setAgreeProtocol";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::AccountUrl);
        request.part.path = "/api/user/agreement";
        request.part.body = fillQuery("agreementids=%1", arg.agreementIds).toUtf8(); // The service takes it as "text".
    }
};
NUBEO_DEFINE_CREATOR(KSetAgreeProtocol)

} // namespace quarn::nubeo
