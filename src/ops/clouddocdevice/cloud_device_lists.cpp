#include "ops/common/operation.h"

#include <nubeoapi/records/cloud_device_lists_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

int64_t pageSize(int64_t count)
{
    constexpr int64_t byDefault = 30;
    return count == 0 ? byDefault : count;
}

void addDeviceListOptions(KNubeoapiHttpRequest& request, bool getSerial, const StringMap& options)
{
    if (getSerial)
        addQuery(request, "getserial=true");
    addQueryIfPresent(request, "orderby=%1", options, "orderBy");
    addQueryIfPresent(request, "order=%1", options, "order");
    addQueryIfPresent(request, "filter=%1", options, "filter");
    addQueryIfPresent(request, "include_exts=%1", options, "exts");
    addQueryIfPresent(request, "ignore=%1", options, "ignore");
}

} // namespace

class KGetMyDeviceList final : public DirectJsonOperation<GetMyDeviceListArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getMyDeviceList";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/groups/tmp/devices";
        request.part.query = fillQuery("offset=%1&count=%2", arg.offset, pageSize(arg.count));
        addQueryUnlessEmpty(request, "serialnum=%1", arg.deviceId);
        addDeviceListOptions(request, arg.getSerial, arg.extraParam);
    }
};
NUBEO_DEFINE_CREATOR(KGetMyDeviceList)

class KGetCompanyDeviceList final : public DirectJsonOperation<GetCompanyDeviceListArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getCompanyDeviceList";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/groups/tmp/corp/%1/devices", arg.companyId);
        request.part.query = fillQuery("groupid=%1&offset=%2&count=%3&serialnum=%4", arg.groupId, arg.offset,
                                       pageSize(arg.count), arg.deviceId);
        addDeviceListOptions(request, arg.getSerial, arg.extraParam);
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanyDeviceList)

class KGetFileListByDeviceId final : public DirectJsonOperation<GetFileListByDeviceIdArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getFileListByDeviceId";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/groups/tmp/devices/%1/files", arg.deviceId);
        request.part.query = fillQuery("deviceid=%1&offset=%2&count=%3", arg.deviceId, arg.offset, pageSize(arg.count));
        addQueryIfPresent(request, "orderby=%1", arg.extraParam, "orderBy");
        addQueryIfPresent(request, "order=%1", arg.extraParam, "order");
        addQueryIfPresent(request, "include_exts=%1", arg.extraParam, "exts");
        addQueryIfPresent(request, "ignore=%1", arg.extraParam, "ignore");
        addQueryIfPresent(request, "filter=%1", arg.extraParam, "filter");
    }
};
NUBEO_DEFINE_CREATOR(KGetFileListByDeviceId)

class KDeleteDevice final : public ResultMsgOperation<DeleteDeviceArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.deleteDevice";
        request.method = HttpMethod::Delete;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/groups/tmp/devices/%1", arg.deviceId);
    }
};
NUBEO_DEFINE_CREATOR(KDeleteDevice)

class KDeleteCompanyDevice final : public ResultMsgOperation<DeleteCompanyDeviceArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.deleteCompanyDevice";
        request.method = HttpMethod::Delete;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/groups/%1/files/%2", arg.groupId, arg.fileId);
    }
};
NUBEO_DEFINE_CREATOR(KDeleteCompanyDevice)

} // namespace quarn::nubeo
