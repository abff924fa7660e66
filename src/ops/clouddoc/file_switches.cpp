#include "ops/common/operation.h"

#include <nubeoapi/records/clouddoc_file_switches_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

class KGetFileNotificationSwitchStatus final : public DirectJsonOperation<GetFileNotificationSwitchStatusArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getFileNotificationSwitchStatus";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Zorq;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/files/%1/cowrite/notification/switch", arg.fileId);
    }
};
NUBEO_DEFINE_CREATOR(KGetFileNotificationSwitchStatus)

class KSetFileNotificationSwitchStatus final : public DirectJsonOperation<SetFileNotificationSwitchStatusArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.setFileNotificationSwitchStatus";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/files/%1/cowrite/notification/switch", arg.fileId);
        setJsonBody(request, {{"switch", arg.switchOn ? "on" : "off"}});
    }
};
NUBEO_DEFINE_CREATOR(KSetFileNotificationSwitchStatus)

class KGetShareReadWriteType final : public DirectJsonOperation<GetShareReadWriteTypeArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getShareReadWriteType";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/groups/%1/files", arg.groupId);
        request.part.query = fillQuery("offset=%1&count=%2&parentid=%3", arg.offset, arg.count, arg.parentId);
        addQuery(request, "linkgroup=true&include=acl&orderby=mtime&order=DESC&append=false");
    }
};
NUBEO_DEFINE_CREATOR(KGetShareReadWriteType)

} // namespace quarn::nubeo
