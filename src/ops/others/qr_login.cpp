#include "ops/common/operation.h"

#include <nubeoapi/records/others_qr_login_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::others;

class KGetQRCodeChannelId final : public DirectJsonOperation<GetQRCodeChannelIdArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getQRCodeChannelId";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainByKey("qrquarn");
        request.part.path = "/api/v3/channel";
    }
};
NUBEO_DEFINE_CREATOR(KGetQRCodeChannelId)

class KGetQRCodeUrl final : public DirectJsonOperation<GetQRCodeUrlArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getQRCode";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::AccountUrl);
        request.part.path = "/api/authcode/qr";
        request.part.query = fillQuery("url=%1&channel_id=%2", request.part.host, arg.channelId);
        if (arg.qrCodeExpireSec > 0)
            addQuery(request, "qrcode_expire_sec=%1", arg.qrCodeExpireSec);
    }
};
NUBEO_DEFINE_CREATOR(KGetQRCodeUrl)

class KWaitQRCodeNotify final : public DirectJsonOperation<WaitQRCodeNotifyArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.waitQRCodeNotify";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainByKey("qrquarn");
        request.part.path = "/api/v3/channel/wait";
        request.part.query = fillQuery("channel_id=%1", arg.channelId);
    }
};
NUBEO_DEFINE_CREATOR(KWaitQRCodeNotify)

} // namespace quarn::nubeo
