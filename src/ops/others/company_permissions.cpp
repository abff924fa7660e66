#include "host/application.h"
#include "ops/common/operation.h"

#include <nubeoapi/records/others_company_permissions_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::others;

class KCheckUserCompanyPermissions final : public DirectJsonOperation<CheckUserCompanyPermissionsArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        if (arg.companyId.empty() || arg.userId.empty() || arg.permissions.empty())
            return;
        request.requestKey = "nubeoapi.others.checkUserCompanyPermissions";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::PlusSvr);
        request.part.path =
            fillPath("/plusadmin/api/v1/companies/%1/users/%2/permissions-check", arg.companyId, arg.userId);
        setJsonBody(request, {{"permissions", jsonArray(arg.permissions)}});
    }
};
NUBEO_DEFINE_CREATOR(KCheckUserCompanyPermissions)

class KCheckUserCompanyPermissionsV2 final : public DirectJsonOperation<CheckUserCompanyPermissionsArgV2>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        if (arg.companyId.empty() || arg.permissions.empty())
            return;
        request.requestKey = "nubeoapi.others.checkUserCompanyPermissionsV2";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::PlusSvr);
        request.part.path = fillPath("/plusadmin/v2/companies/%1/users/self/check_permissions", arg.companyId);
        setJsonBody(request, {{"permissions", jsonArray(arg.permissions)}});
    }
};
NUBEO_DEFINE_CREATOR(KCheckUserCompanyPermissionsV2)

class KCheckCompanyPrivilegeReceived final : public DirectJsonOperation<CheckCompanyPrivilegeReceivedArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        if (arg.companyId.empty())
            return;
        request.requestKey = "nubeoapi.others.checkCompanyPrivilegeReceived";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = fillPath("/ops/activity/api/v1/companies/%1/privileges/received", arg.companyId);
    }
};
NUBEO_DEFINE_CREATOR(KCheckCompanyPrivilegeReceived)

class KGetUserSecLabels final : public DirectJsonOperation<GetUserSecLabelsArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getUserSecLabels";
        request.method = HttpMethod::Get;
        request.contentType = ContentType::Json;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = "/acc/v1/user/sec_labels";
        request.part.query = fillQuery("type=%1", arg.type);
    }
};
NUBEO_DEFINE_CREATOR(KGetUserSecLabels)

class KBatchGetUserSecLabels final : public DirectJsonOperation<BatchGetUserSecLabelsArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.batchGetUserSecLabels";
        request.method = HttpMethod::Get;
        request.contentType = ContentType::Json;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = "/acc/v1/user/sec_labels/batch";
        request.part.query = fillQuery("type=%1", arg.type);
        for (const std::string& id : arg.driveIDList)
            addQuery(request, "drive_ids=%1", id);
    }
};
NUBEO_DEFINE_CREATOR(KBatchGetUserSecLabels)

class KCheckPermissionApprovals final : public DirectJsonOperation<CheckPermissionApprovalsArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        if (!HostCoreApplication::domainManager())
            return;
        request.requestKey = "nubeoapi.others.checkPermissionApproval";
        request.method = HttpMethod::Get;
        request.part.host = getDomainByKey("plus"); // Unlike Domain::Plus, known whatever the managed configuration.
        request.part.path = "/drive/v1/approvals/submit/check";
        addQueryUnlessEmpty(request, "template_type=%1", arg.templateType);
        addQueryUnlessEmpty(request, "file_id=%1", arg.fileId);
        addQueryUnlessEmpty(request, "with_perm_check=%1", arg.permCheck);
    }
};
NUBEO_DEFINE_CREATOR(KCheckPermissionApprovals)

class KGetApprovalInfo final : public DirectJsonOperation<GetApprovalInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        if (arg.companyId.empty() || arg.approvalId.empty())
            return;
        request.requestKey = "nubeoapi.others.getApprovalInfo";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::PlusSvr);
        request.part.path = fillPath("/inv/v1/u/companies/%1/applies/%2", arg.companyId, arg.approvalId);
    }
};
NUBEO_DEFINE_CREATOR(KGetApprovalInfo)

} // namespace quarn::nubeo
