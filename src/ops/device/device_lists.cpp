#include "ops/common/device_headers.h"
#include "ops/common/operation.h"

#include <nubeoapi/records/device_lists_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::device;

class KGetOnlineDevicesInfo final : public DirectJsonOperation<GetOnlineDevicesInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.device.getOnlineDevicesInfo";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Device;
        request.part.host = getDomainById(Domain::DeviceApi);
        request.part.path = "/api/v2/devicemgr/mine/devices";
        request.part.query = fillQuery("client_type=%1", arg.clientType);
        stdMapToVariantMap(request.part.headers, arg.headers);
    }
};
NUBEO_DEFINE_CREATOR(KGetOnlineDevicesInfo)

class KGetOnlineDevicesInfoV2 final : public DirectJsonOperation<GetOnlineDevicesInfoV2Arg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.device.getOnlineDevicesInfoV2";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::DeviceApi);
        request.part.path = "/api/v2/devicemgr/startpage/devices";
        request.part.query = fillQuery("client_type=%1", textOr(arg.clientType, "all"));
    }
};
NUBEO_DEFINE_CREATOR(KGetOnlineDevicesInfoV2)

class KGetTransferDevicesInfoV2 final : public DirectJsonOperation<GetTransferDevicesInfoV2Arg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.device.getTransferDevicesInfoV2";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::MsgCenter);
        request.part.path = "/p/filetransfer/notify_devices";
        addDeviceHeaders(request, arg);
    }
};
NUBEO_DEFINE_CREATOR(KGetTransferDevicesInfoV2)

} // namespace quarn::nubeo
