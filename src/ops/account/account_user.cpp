#include "ops/common/operation.h"
#include "transport/headers.h"

#include <nubeoapi/records/account_user_types.h>

#include <QUrl>

namespace quarn::nubeo {

using namespace nubeoapi::account;

class KGetUserInfoById final : public DirectJsonOperation<GetUserInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.account.getUserInfo";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::AccountUrl);
        request.part.path = fillPath("/api/user/%1", arg.userId);

        // This endpoint wants another application's signature, which replaces the transport's.
        const HostRpcHeaderData signature = hostRpcAuthHeaderByApp("securitydoc", "account", request.part.path.toUtf8(),
                                                                   signatureScheme, ContentType::Text);
        stdMapToVariantMap(request.part.headers, signature);
    }
};
NUBEO_DEFINE_CREATOR(KGetUserInfoById)

class KGetAccountSessionAuthCode final : public DirectJsonOperation<GetAccountSessionAuthCodeArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.account.getAccountSessionAuthCode";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::AccountUrl);
        request.part.path = "/api/v3/session/authcode/url";
        request.part.query = fillQuery("cb=%1&keep_online=%2", arg.cbUrl, arg.bKeepOnline ? 1 : 0);
    }
};
NUBEO_DEFINE_CREATOR(KGetAccountSessionAuthCode)

class KGetUserCertificationInfo final : public DirectJsonOperation<GetUserCertificationInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.account.getUserCertificationInfo";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::AccountUrl);
        request.part.path = "/api/certification";
    }
};
NUBEO_DEFINE_CREATOR(KGetUserCertificationInfo)

class KGetVipConfig final : public ReplyTextOperation<GetVipConfigArg, GetVipConfigResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.account.getVipConfig";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::AccountUrl);
        request.part.path = "/api/vas/personal_vip_config";
        request.bizSource = QUrl::toPercentEncoding(QUrl(request.part.url()).path(QUrl::FullyEncoded));
    }
};
NUBEO_DEFINE_CREATOR(KGetVipConfig)

class KGetBindStatus final : public JsonOperation<GetBindStatusArg, GetBindStatusResult, ReplyText::Always>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.account.getBindStatus";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Zorq;
        request.part.host = getDomainById(Domain::AccountUrl);
        request.part.path = "/p/bind/status";
    }

    bool readReply(const QJsonObject& reply) override
    {
        for (auto member = reply.begin(); member != reply.end(); ++member) {
            if (member.value().isObject())
                result.bindList.push_back(member.key().toStdString());
        }
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetBindStatus)

class KSetDeviceTimeZone final : public DirectJsonOperation<SetTimeZoneArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.account.setDeviceTimeZone";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::AccountUrl);
        request.part.path = "/v7/users/timezone";
        setJsonBody(request, {{"timezone", text(arg.timezone)}});
    }
};
NUBEO_DEFINE_CREATOR(KSetDeviceTimeZone)

} // namespace quarn::nubeo
