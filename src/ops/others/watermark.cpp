#include "host/runtime.h"
#include "ops/common/operation.h"

#include <nubeoapi/records/others_watermark_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::others;

class KGetBlindWaterMarkCreateConfig final : public DirectJsonOperation<GetBlindWaterMarkCreateConfigArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getBlindWaterMarkCreateConfig";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = "/acc/v1/digitalwatermark/create";
        setJsonBody(request, {{"scene_type", text(arg.sceneType)}}, JsonLayout::Compact);
    }
};
NUBEO_DEFINE_CREATOR(KGetBlindWaterMarkCreateConfig)

class KGetBlindWaterMarkPictureBase64 final : public DirectJsonOperation<GetBlindWaterMarkPictureBase64Arg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        if (!hostCheckUrl(text(arg.url)))
            return;
        request.requestKey = "nubeoapi.others.getBlindWaterMarkPictureBase64";
        request.authType = AuthKind::Bare;

        // Host and path stay encoded: decoded, they could read as another URL than the one that was checked.
        const QUrl url(text(arg.url));
        request.part.host =
            url.toEncoded(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
        request.part.path = url.path(QUrl::FullyEncoded);
        stdMapToVariantMap(request.part.headers, arg.header);

        if (arg.method == "get") {
            request.method = HttpMethod::Get;
            for (const auto& [key, value] : arg.param)
                addQuery(request, "%1=%2", key, value);
        } else {
            request.method = HttpMethod::Post;
            JsonObject body;
            stdMapToVariantMap(body, arg.param);
            setJsonBodyAsText(request, body, JsonLayout::Compact);
        }
    }
};
NUBEO_DEFINE_CREATOR(KGetBlindWaterMarkPictureBase64)

} // namespace quarn::nubeo
