#include "ops/common/operation.h"

#include <nubeoapi/records/softbuss_devices_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::softbuss;

namespace {

void aimAtDeviceApi(KNubeoapiHttpRequest& request, const QString& path, const StringMap& headers)
{
    request.part.host = KNubeoApiBase::getDomainById(Domain::SoftBusDevice);
    request.part.path = "/office/v5/message/softbus_device/api/v1/device" + path;
    stdMapToVariantMap(request.part.headers, headers);
}

template <class Arg>
QString devicePath(const Arg& arg)
{
    return fillPath("/%1/apps/%2/users/%3", arg.deviceId, arg.appId, arg.userId);
}

} // namespace

class KGetSoftBussDeviceList final : public DirectJsonOperation<GetSoftBussDeviceListArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.softbuss.getSoftBussDeviceList";
        request.method = HttpMethod::Post;
        aimAtDeviceApi(request, "/list", arg.headers);
        const JsonObject body{{"status", unsignedId(arg.status)},
                              {"ability", unsignedId(arg.ability)},
                              {"app_id", textBeforeNul(arg.app_id)}};
        setJsonBodyAsText(request, body);
    }
};
NUBEO_DEFINE_CREATOR(KGetSoftBussDeviceList)

class KForceOfflineSoftBussDevice final : public DirectJsonOperation<ForceOfflineSoftBussDeviceArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.softbuss.forceOfflineSoftBussDevice";
        request.method = HttpMethod::Delete;
        aimAtDeviceApi(request, devicePath(arg), arg.headers);
    }
};
NUBEO_DEFINE_CREATOR(KForceOfflineSoftBussDevice)

class KGetSoftBussDeviceInfo final : public JsonOperation<GetSoftBussDeviceInfoArg, GetSoftBussDeviceInfoResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.softbuss.getSoftBussDeviceInfo";
        request.method = HttpMethod::Get;
        aimAtDeviceApi(request, devicePath(arg), arg.headers);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "data", result.data);
        readJsonStdString(reply, "msg", result.msg);
        readJsonStdString(reply, "code", result.code);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetSoftBussDeviceInfo)

class KRegisterSoftBussDevicePost final : public DirectJsonOperation<RegisterSoftBussDevicePostArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.softbuss.registerSoftBussDevicePost";
        request.method = HttpMethod::Post;
        aimAtDeviceApi(request, "/register", arg.headers);
        request.part.body = arg.data.c_str();
    }
};
NUBEO_DEFINE_CREATOR(KRegisterSoftBussDevicePost)

class KRequestSoftBuss final : public DirectJsonOperation<RequestSoftBussArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = fillText("nubeoapi.softbuss.softBuss-%1", arg.key);
        request.method = static_cast<HttpMethod>(arg.operation);
        const std::string& outUrl = stdMapValue(arg.extraParam, "outUrl");
        request.part.host = outUrl.empty() ? getDomainById(Domain::SoftBusDevice) : text(outUrl);
        request.part.path = text(arg.api);
        request.part.body = arg.data.c_str();
        stdMapToVariantMap(request.part.headers, arg.headers);
    }
};
NUBEO_DEFINE_CREATOR(KRequestSoftBuss)

// The rest name no endpoint, so the transport refuses them.

class KDeleteSoftBussDeviceInfo final
    : public UnreadReplyOperation<DeleteSoftBussDeviceInfoArg, DeleteSoftBussDeviceInfoResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.softbuss.deleteSoftBussDeviceInfo";
        request.method = HttpMethod::Delete;
    }
};
NUBEO_DEFINE_CREATOR(KDeleteSoftBussDeviceInfo)

class KRenameSoftBussDevice final : public UnreadReplyOperation<RenameSoftBussDeviceArg, RenameSoftBussDeviceResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.softbuss.renameSoftBussDevice";
    }
};
NUBEO_DEFINE_CREATOR(KRenameSoftBussDevice)

} // namespace quarn::nubeo
