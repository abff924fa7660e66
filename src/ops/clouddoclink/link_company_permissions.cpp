#include "ops/common/operation.h"

#include <nubeoapi/records/link_company_permissions_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

/// The members that name a file and the compound permission that it gets.
template <class Arg>
JsonObject compoundPermissionBody(const Arg& arg)
{
    return {{"groupId", signedId(arg.groupId)},
            {"fileId", signedId(arg.fileId)},
            {"compound_id", jsonNumber(arg.compoundId)},
            {"compound_name", text(arg.compoundName)},
            {"compound_type", text(arg.compoundType)}};
}

} // namespace

class KGetCompanyPermissionRanges final : public DirectJsonOperation<GetCompanyPermissionRangesArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getCompanyPermissionRanges";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = fillPath("/drive/v2/groups/%1/links/ranges/sum", arg.groupId);
        request.part.query = "with_extra=true";
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanyPermissionRanges)

class KGetGroupFileShareControl final : public DirectJsonOperation<GetGroupFileShareControlArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getGroupFileShareControl";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = fillPath("/drive/v1/groups/%1/links/ranges/sum", arg.groupId);
    }
};
NUBEO_DEFINE_CREATOR(KGetGroupFileShareControl)

class KGetPermissionListDCM final : public DirectJsonOperation<GetPermissionListDCMArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getPermissionListDCM";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = fillPath("/drive/v1/admin/groups/%1/compound/permissions", arg.groupId);
        request.part.query = fillQuery("file_id=%1", arg.fileId);
    }
};
NUBEO_DEFINE_CREATOR(KGetPermissionListDCM)

class KGetCompanyShareFilePermission final : public DirectJsonOperation<GetCompanyShareFilePermissionArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getCompanyShareFilePermission";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path =
            fillPath("/drive/v1/user/groups/%1/files/%2/link/range/permission", arg.groupId, arg.fileId);
    }
};
NUBEO_DEFINE_CREATOR(KGetCompanyShareFilePermission)

class KGetFileV7PermissionAcl final : public DirectJsonOperation<GetFileV7PermissionAclArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getFileV7Permission";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Api);
        request.part.path = fillPath("/v7/drives/%1/files/%2/permissions/acl", arg.driveId, arg.linkId);
        request.part.query = fillQuery("user_ids=%1", arg.userIds);
    }
};
NUBEO_DEFINE_CREATOR(KGetFileV7PermissionAcl)

class KOpenShareDCM final : public DirectJsonOperation<OpenShareDCMArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.openShareDCM";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = fillPath("/drive/v1/user/groups/%1/files/%2/link", arg.groupId, arg.fileId);
        JsonObject body = compoundPermissionBody(arg);
        body["period"] = jsonNumber(arg.period);
        body["range"] = jsonNumber(arg.range);
        setJsonBody(request, body);
    }
};
NUBEO_DEFINE_CREATOR(KOpenShareDCM)

class KUpdateFilePermission final : public DirectJsonOperation<UpdateFilePermissionArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.updateFilePermission";
        request.method = HttpMethod::Put;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = fillPath("/drive/v2/admin/groups/%1/files/%2/permission", arg.groupId, arg.fileId);
        JsonObject body = compoundPermissionBody(arg);
        body["subfiles_update"] = arg.bSubFilesUpdate;
        body["subject"] = JsonObject{{"subject_id", text(arg.subjectId)}, {"subject_type", text(arg.subjectType)}};
        setJsonBody(request, body);
    }
};
NUBEO_DEFINE_CREATOR(KUpdateFilePermission)

} // namespace quarn::nubeo
