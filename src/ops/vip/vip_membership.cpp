#include "host/application.h"
#include "host/runtime.h"
#include "ops/common/checksummed_operation.h"

#include <nubeoapi/records/vip_membership_types.h>

#include <QDateTime>
#include <QRandomGenerator>

namespace quarn::nubeo {

using namespace nubeoapi::vip;

namespace {

/// The URL of one of the CDN's domains, the same for all requests of one second; empty for a host without the CDN.
QString vipCdnDomainKey()
{
    if (!hostManagedConfigSupport("VipCndDomain"))
        return {};
    constexpr int domainCount = 6;
    QRandomGenerator generator(QTime(0, 0).secsTo(QTime::currentTime()));
    return KNubeoApiBase::getDomainByKey(fillText("s%1vipquarncdn", generator.generate() % domainCount + 1));
}

void buildBannerRequest(KNubeoapiHttpRequest& request, const std::string& position)
{
    request.method = HttpMethod::Get;
    request.authType = AuthKind::Cookies;
    request.part.host = vipCdnDomainKey();
    request.part.path = "/vipapi/banner/v1/config";
    request.part.query = fillQuery("position=%1", position);
}

} // namespace

class KRequestCdnCommonInterface final
    : public ReplyTextOperation<RequestCdnCommonInterfaceArg, RequestCdnCommonInterfaceResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.vip.requestCdnCommonInterface";
        buildBannerRequest(request, arg.position);
    }
};
NUBEO_DEFINE_CREATOR(KRequestCdnCommonInterface)

class KGetBannerConfig final : public JsonOperation<GetBannerConfigArg, GetBannerConfigResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.vip.getBannerConfig";
        buildBannerRequest(request, arg.position);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "result", result.result);
        readJsonStdString(reply, "msg", result.msg);
        readJsonStdString(reply, "data", result.data);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetBannerConfig)

class KGetClouddiskPopupLabelMaterials final : public DirectJsonOperation<GetClouddiskPopupLabelMaterialsArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        if (!HostCoreApplication::domainManager())
            return;
        request.requestKey = "nubeoapi.vip.getClouddiskPopupLabelMaterials";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainByKey("vip");
        request.part.path = "/vas_label_svr/v2/vip/recommend";
        request.part.query = fillQuery(
            "mod=scene_clouddisk_home&position=scene_clouddisk_popup&hdid=%1&limit_mod=scene_free_limit", arg.hdId);
    }
};
NUBEO_DEFINE_CREATOR(KGetClouddiskPopupLabelMaterials)

class KGetDudizuroVipExpiredInfo final
    : public ChecksummedOperation<GetDudizuroVipExpiredInfoArg, GetDudizuroVipExpiredInfoResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.vip.getDudizuroVipExpiredInfo";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Vip);
        request.part.path = "/api/v3/mine/vips";
        request.part.query = fillQuery("t=%1", QDateTime::currentMSecsSinceEpoch());
        askForChecksum(request);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "result", result.result);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetDudizuroVipExpiredInfo)

class KPostVipActiveMsg final : public DirectJsonOperation<PostVipActiveMsgArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.vip.postVipActiveMsg";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.part.host = getDomainByKey("vipapi");
        request.part.path = "/msg/active/push";
        request.part.query = fillQuery("platform=pc&label=%1", arg.label); // "pc" whatever the body says.
        setJsonBody(request, {{"platform", textBeforeNul(arg.platform)}, {"label", textBeforeNul(arg.label)}});
    }
};
NUBEO_DEFINE_CREATOR(KPostVipActiveMsg)

} // namespace quarn::nubeo
