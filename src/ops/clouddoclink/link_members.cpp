#include "ops/common/operation.h"

#include <nubeoapi/records/link_members_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

class KAddLinkMember final : public ResultMsgOperation<AddLinkMemberArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.addLinkMember";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/links/%1/members", arg.sId);
        setJsonBody(request, {{"permission", text(arg.permission)},
                              {"sid", text(arg.sId)},
                              {"userids", jsonArray(arg.memberList, unsignedId)}});
    }
};
NUBEO_DEFINE_CREATOR(KAddLinkMember)

class KRemoveLinkMember final : public ResultMsgOperation<RemoveLinkMemberArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.removeLinkMember";
        request.method = HttpMethod::Delete;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/links/%1/members/%2", arg.sId, arg.member);
    }
};
NUBEO_DEFINE_CREATOR(KRemoveLinkMember)

class KChangeLinkMemberPermission final : public ResultMsgOperation<ChangeLinkMemberPermissionArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.changeLinkMemberPermission";
        request.method = HttpMethod::Put;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/links/%1/members/%2", arg.sId, arg.member);
        setJsonBody(request,
                    {{"permission", text(arg.permission)}, {"sid", text(arg.sId)}, {"memberid", signedId(arg.member)}});
    }
};
NUBEO_DEFINE_CREATOR(KChangeLinkMemberPermission)

class KApplyForLinkPermission_V5 final : public DirectJsonOperation<ApplyForLinkPermission_V5Arg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.applyForLinkPermission_V5";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/links/applications";
        JsonObject body{{"sid", text(arg.id)}};
        if (arg.isApplyingPerm)
            body["is_applying_perm"] = true;
        else
            body["permission"] = arg.isWrite ? "write" : "read";
        setJsonBody(request, body);
    }
};
NUBEO_DEFINE_CREATOR(KApplyForLinkPermission_V5)

} // namespace quarn::nubeo
