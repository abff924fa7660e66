#include "ops/common/operation.h"

#include <nubeoapi/records/link_settings_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

QStringList extraPermissions(const StringMap& options)
{
    if (stdMapValue(options, "cooperationStatus") == "collaboration_off")
        return {"collaboration_off"};
    const QString list = text(stdMapValue(options, "extraPermList"));
    return list.isEmpty() ? QStringList() : list.split(',');
}

} // namespace

class KChangeLinkSetting final : public DirectJsonOperation<ChangeLinkSettingArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.changeLinkSetting";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/links/%1", arg.linkSid);
        JsonObject body;
        insertUnlessEmpty(body, "sid", arg.linkSid);
        insertUnlessEmpty(body, "range", arg.range);
        insertUnlessEmpty(body, "permission", arg.permission);
        insertUnlessEmpty(body, "period", arg.period);
        insertUnlessEmpty(body, "download_perm", arg.download);
        setJsonBody(request, body);
    }
};
NUBEO_DEFINE_CREATOR(KChangeLinkSetting)

class KChangeLinkSettingV5 final : public DirectJsonOperation<ChangeLinkSettingV5Arg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.changeLinkSetting_V5";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/links/team_collaborators";
        JsonObject body;
        insertUnlessEmpty(body, "sid", arg.linkSid);
        insertUnlessEmpty(body, "permission", arg.permission);
        if (!arg.companyDept.empty())
            body["company_dept"] = jsonArray(arg.companyDept);
        if (!arg.vtqTeam.empty())
            body["vtq_team"] = jsonArray(arg.vtqTeam, [](const auto& id) { return JsonObject{{"teamid", text(id)}}; });
        setJsonBody(request, body);
    }
};
NUBEO_DEFINE_CREATOR(KChangeLinkSettingV5)

class KSetLinkChkCode final : public DirectJsonOperation<SetLinkChkCodeArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.setLinkChkCode";
        request.method = HttpMethod::Put;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/links/%1/chkcode", arg.linkSid);
        setJsonBody(request, arg.chkCode ? JsonObject() : JsonObject{{"chkcode", ""}});
    }
};
NUBEO_DEFINE_CREATOR(KSetLinkChkCode)

class KSetupLinkPermissionV5 final : public DirectJsonOperation<SetupLinkPermissionV5Arg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.setupLinkPermissionV5";
        request.method = HttpMethod::Put;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/links/%1", arg.linkId);
        JsonObject body;
        insertUnlessEmpty(body, "sid", arg.linkId);
        insertUnlessEmpty(body, "range", arg.range);
        insertUnlessEmpty(body, "permission", arg.permission);
        insertUnlessEmpty(body, "status", stdMapValue(arg.extraParam, "status"));
        if (const QStringList permissions = extraPermissions(arg.extraParam); !permissions.isEmpty())
            body["ext_perm_list"] = permissions;
        if (arg.period >= 0)
            body["period"] = jsonNumber(arg.period);
        if (arg.downloadPermission >= 0)
            body["download_perm"] = arg.downloadPermission;
        setJsonBody(request, body);
    }
};
NUBEO_DEFINE_CREATOR(KSetupLinkPermissionV5)

} // namespace quarn::nubeo
