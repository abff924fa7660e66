#include "core/support/settings.h"
#include "ops/common/operation.h"
#include "transport/login_manager.h"

#include <nubeoapi/records/collaborators_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

QString readTessoraBranchCookie()
{
    const QString branch = KNubeoApiQUARNCloudSettings().value("shareAndCooperation/tessora_branch").toString();
    return branch.isEmpty() ? QString() : fillText("tessora_branch=%1;", branch);
}

/// The document service wants the same fresh token in a header and in the cookie.
void addCsrfToken(KNubeoapiHttpRequest& request)
{
    static const QString branchCookie = readTessoraBranchCookie();
    const QString token = randomHexId().toUpper();
    HttpHeaderMap& headers = request.part.headers;
    headers["X-CSRFToken"] = token.toUtf8();
    headers["Cookie"] = (KNubeoapiLoginMgr::getBaseCookie() + fillText("csrf=%1;", token) + branchCookie).toUtf8();
    KNubeoapiLoginMgr::attachAuthCookiesAndHeaders(headers, request, request.part.url());
}

void parseOnlineUser(const QJsonValue& user, CollabOnlineUserInfo& out)
{
    readJsonStdString(user, "user_id", out.userId);
    readJsonStdString(user, "nickname", out.nickname);
    readJsonStdString(user, "avatar_url", out.avatarUrl);
    readJsonStdString(user, "status", out.status);
    readJsonInt64(user, "create_time", out.createTime);
    readJsonInt64(user, "last_view_time", out.lastViewTime);
    readJsonInt64(user, "compound_id", out.compoundId);
    readJsonInt64(user, "user_role_id", out.userRoleId);

    const QJsonValue attrs = user["attrs"];
    readJsonStdString(attrs, "certification", out.attrs.certification);
    readJsonStdString(attrs, "company_id", out.attrs.companyId);
    readJsonStdString(attrs, "company_ids", out.attrs.companyIds);
    readJsonStdString(attrs, "conn_create_time", out.attrs.connCreateTime);
    readJsonStdString(attrs, "email", out.attrs.email);
    readJsonStdString(attrs, "incognito", out.attrs.incognito);
    readJsonStdString(attrs, "isPlus", out.attrs.isPlus);
    readJsonStdString(attrs, "origPerm", out.attrs.origPerm);
    readJsonStdString(attrs, "real_userid", out.attrs.realUserid);
    readJsonStdString(attrs, "regtime", out.attrs.regtime);

    if (!user["permission"].isObject())
        return;
    readJsonStdString(user["permission"], "name", out.permission.name);
    // The list stands beside "permission", not inside it.
    readJsonList(user, "permissions", out.permission.permissions, readStringOrEmpty);
}

} // namespace

class KGetCollaborators final : public DirectJsonOperation<GetCollaboratorsArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getCollaborators";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/links/%1/collaborators", arg.linkId);
        request.part.query = fillQuery("sid=%1&offset=%2", arg.linkId, arg.offset);
        if (arg.clinkFlag)
            addQuery(request, "with_clink_member_flag=true");
        if (arg.withTeam)
            addQuery(request, "with_team_member=true");
    }
};
NUBEO_DEFINE_CREATOR(KGetCollaborators)

class KGetCollaboratorsCount final : public DirectJsonOperation<GetCollaboratorsCountArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getCollaboratorsCount";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/links/%1/collaborators/count", arg.sid);
        if (arg.withTeamMember)
            request.part.query += "&with_team_member=true";
        if (arg.onlyVisit)
            request.part.query += "&only_visit=true";
    }
};
NUBEO_DEFINE_CREATOR(KGetCollaboratorsCount)

class KGetCollaboratorsOnlineCount final
    : public JsonOperation<GetCollaboratorsOnlineCountArg, GetCollaboratorsOnlineCountResult, ReplyText::WhenAccepted>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getCollaboratorsOnlineCount";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::DocsCn);
        request.part.path = "/zdx/miniprovider/v1/files/collaborator";
        JsonObject body{{"file_id", text(arg.fileId)},
                        {"limit", arg.limit},
                        {"include_pc", arg.includePc},
                        {"disable_sticky", arg.disableSticky},
                        {"ignore_collaborator_switch", arg.ignoreCollaboratorSwitch},
                        {"exclude_online", arg.excludeOnline},
                        {"ignore_offline_switch", arg.ignoreOfflineSwitch}};
        insertUnlessEmpty(body, "filter_status", arg.filterStatus);
        if (!arg.includePermissions.empty())
            body["include_permissions"] = jsonArray(arg.includePermissions);
        insertUnlessEmpty(body, "guid", arg.guid);
        setJsonBody(request, body);
        addCsrfToken(request);
    }

    bool readReply(const QJsonObject& reply) override
    {
        const QJsonObject data = reply["data"].toObject();
        if (data.isEmpty())
            return false;
        readJsonInt32(data, "total", result.total);
        readJsonBool(data, "ignore_collaborator_switch", result.ignoreCollaboratorSwitch);
        readJsonObjectList(data, "users", result.users, parseOnlineUser);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetCollaboratorsOnlineCount)

class KAddTeamCollaborators final : public DirectJsonOperation<AddTeamCollaboratorsArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.addTeamCollaborators";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/links/team_collaborators";
        const JsonArray teams = jsonArray(arg.teamIds, [](const auto& id) { return JsonObject{{"teamid", text(id)}}; });
        const JsonArray departments = jsonArray(arg.companyDepts, [](const auto& ids) {
            return JsonObject{{"companyid", text(ids.first)}, {"deptid", text(ids.second)}};
        });
        setJsonBody(request, {{"sid", text(arg.linkId)},
                              {"permission", text(arg.permission)},
                              {"contacts", JsonObject{{"vtq_team", teams}, {"company_dept", departments}}}});
    }
};
NUBEO_DEFINE_CREATOR(KAddTeamCollaborators)

class KUpdateDocsCommentSwitch final : public DirectJsonOperation<UpdateDocsCommentSwitchArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.updateDocsCommentSwitch";
        request.method = HttpMethod::Put;
        request.part.host = getDomainById(Domain::DocsCn);
        request.part.path = fillPath("/rvteam/api/v1/switch/%1", arg.fileId);
        setJsonBody(request, {{"switch_status", arg.switchStatus}});
        addCsrfToken(request);
    }
};
NUBEO_DEFINE_CREATOR(KUpdateDocsCommentSwitch)

class KCancelFileShare final : public ResultMsgOperation<CancelFileShareArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.cancelFileShare";
        request.method = HttpMethod::Delete;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/groups/%1/files/%2/share", arg.groupId, arg.fileId);
    }
};
NUBEO_DEFINE_CREATOR(KCancelFileShare)

} // namespace quarn::nubeo
