#include "ops/common/operation.h"

#include <nubeoapi/records/cloud_device_sending_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

class KGetFileSendingDevices final : public DirectJsonOperation<GetFileSendingDevicesArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getFileSendingDevices";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/send/devices?devicetype=android";
    }
};
NUBEO_DEFINE_CREATOR(KGetFileSendingDevices)

class KGetReceivedFilesByDevice final : public DirectJsonOperation<GetReceivedFilesByDeviceArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getReceivedFilesByDevice";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path =
            fillPath("/api/send/files?deviceId=%1&offset=%2&count=%3", arg.deviceId, arg.offset, arg.count);
    }
};
NUBEO_DEFINE_CREATOR(KGetReceivedFilesByDevice)

class KGetSentFilesByDevice final : public DirectJsonOperation<GetSentFilesByDeviceArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getSentFilesByDevice";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/send/files?deviceId=%1&source_device_id=%2&offset=%3&count=%4", arg.deviceId,
                                     arg.sourceDeviceId, arg.offset, arg.count);
    }
};
NUBEO_DEFINE_CREATOR(KGetSentFilesByDevice)

class KSendFileToDevice final : public DirectJsonOperation<SendFileToDeviceArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.sendFileToDevice";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/msg/apipush";
        setJsonBody(request, {{"filename", textBeforeNul(arg.fileName)},
                              {"fileid", textBeforeNul(arg.fileId)},
                              {"target_device_id", textBeforeNul(arg.targetDeviceId)},
                              {"target_device_name", textBeforeNul(arg.targetDeviceName)},
                              {"device_id", textBeforeNul(arg.deviceId)},
                              {"device_name", textBeforeNul(arg.deviceName)},
                              {"source", textBeforeNul(arg.source)}});
    }
};
NUBEO_DEFINE_CREATOR(KSendFileToDevice)

} // namespace quarn::nubeo
