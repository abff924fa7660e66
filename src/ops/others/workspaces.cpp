#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/others_workspaces_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::others;

namespace {

constexpr auto workspacesPath = "/compose/v1/users/self/workspaces";

void parseCompany(const QJsonValue& json, WorkspaceCompanyItem& out)
{
    readJsonStdString(json, "id", out.id);
    readJsonStdString(json, "logo", out.logo);
    readJsonStdString(json, "name", out.name);
    readJsonInt32(json, "role_id", out.roleId);

    const QJsonValue icon = json["file_corp_icon"];
    readJsonBool(icon, "is_default_corp_icon", out.fileIcon.isDefault);
    readJsonStdString(icon, "default_url", out.fileIcon.defaultUrl);
    readJsonInt32(icon, "openness", out.fileIcon.openness);
    readJsonInt32(icon, "saturation", out.fileIcon.saturation);

    if (const QJsonValue status = json["view_status"]; !status.isUndefined())
        out.extraParam["viewStatus"] = writeJson(status.toArray().toVariantList(), JsonLayout::Compact).toStdString();
}

} // namespace

class KGetWorkspaceStatus final : public Operation<GetWorkspaceStatusArg, GetWorkspaceStatusResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getWorkspaceStatus";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::PlusSvr);
        request.part.path = workspacesPath;
        request.part.query = fillQuery("fields=%1", arg.fields);
        for (const std::string& status : arg.statusList)
            addQuery(request, "comp_status=%1", status);
        if (arg.bIPAccessRestriction && arg.withPrivate)
            addQuery(request, "extras=with_private");
    }

    bool parseResponseData(int state, const QByteArray& body) override
    {
        QJsonObject reply;
        if (!parseJsonObject(reply, body))
            return false;
        readJsonStdString(reply, "code", result.code);
        if (!isResultStateOk(state)) {
            readJsonStdString(reply, "msg", result.extraParam["msg"]);
            return true;
        }

        fillResultMsgFromJson(reply, result.resultMsg);
        readJsonStdString(reply, "workspace", result.workspace);
        readJsonInt64(reply, "workspace_activity_time", result.activityTime);
        const QJsonValue newView = reply.value("new_view");
        if (!newView.isObject())
            return false;
        readJsonBool(newView, "value", result.isNewView);
        readJsonList(reply, "companies", result.companyItemList, parseCompany);
        return reply.value("companies").isArray();
    }
};
NUBEO_DEFINE_CREATOR(KGetWorkspaceStatus)

class KChangeWorkspaceStatus final : public ResultMsgOperation<ChangeWorkspaceStatusArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.changeWorkspaceStatus";
        request.method = HttpMethod::Put;
        request.part.host = getDomainById(Domain::PlusSvr);
        request.part.path = workspacesPath;
        setJsonBody(request, {{"comp_id", jsonNumber(arg.companyId)}});
    }
};
NUBEO_DEFINE_CREATOR(KChangeWorkspaceStatus)

} // namespace quarn::nubeo
