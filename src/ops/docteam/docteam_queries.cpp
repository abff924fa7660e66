#include "ops/common/operation.h"

#include <nubeoapi/records/docteam_queries_types.h>

#include <QDateTime>

#include <algorithm>
#include <cstdlib>

namespace quarn::nubeo {

using namespace nubeoapi::docteam;

namespace {

void aimAtDocTeam(KNubeoapiHttpRequest& request, const StringMap& headers)
{
    request.authType = AuthKind::DocTeam;
    request.part.host = KNubeoApiBase::getDomainById(Domain::DocTeamRest);
    stdMapToVariantMap(request.part.headers, headers);
}

template <class Arg>
void addStatusFlags(KNubeoapiHttpRequest& request, const Arg& arg)
{
    if (arg.lockStatusOnly)
        addQuery(request, "is_lock=true");
    if (arg.needPermission)
        addQuery(request, "is_acl=true");
    addQuery(request, "is_creator=%1", arg.needCreatorInfo);
}

void readMember(const QJsonValue& member, CollaborativeUserInfo& out)
{
    readJsonInt64(member, "jointime", out.joinTime);
    readJsonStdString(member, "userid", out.userId);
    readJsonStdString(member, "clienttype", out.clientType);
    readJsonStdString(member, "clientversion", out.clientVersion);
    readJsonStdString(member, "clientchannel", out.clientChannel);
    readJsonStdString(member, "deviceid", out.deviceId);
    readJsonStdString(member, "zorq-deviceid", out.zorqDeviceId);
    readJsonStdString(member, "zorq-devicename", out.zorqDeviceName);
    readJsonStdString(member, "roaming-deviceid", out.roamingDeviceId);
    readJsonStringSet(member, "status", out.status);
}

void readTeam(const QJsonValue& team, DocCollaborativeInfo& out)
{
    readJsonStdString(team, "fileid", out.fileId);
    readJsonInt64(team, "filever", out.fileVer);
    const QJsonArray members = team["members"].toArray();
    for (const QJsonValue& member : members) {
        if (!member.toObject().isEmpty())
            readMember(member, out.collaborativeUserInfoList.emplace_back());
    }
}

qint64 leadingInteger(const std::string& value)
{
    return std::strtoll(value.c_str(), nullptr, 10);
}

} // namespace

class KBatchQueryDocTeams final : public JsonOperation<BatchQueryDocTeamsArg, BatchQueryDocTeamsResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.docteam.batchQueryDocTeams";
        request.method = HttpMethod::Post;
        aimAtDocTeam(request, arg.headers);
        request.part.path = "/api/v1/querydocteam";
        setJsonBody(request, {{"fileids", jsonArray(arg.fileIds)}});
    }

    bool readReply(const QJsonObject& reply) override
    {
        const QJsonArray teams = reply["docteams"].toArray();
        for (const QJsonValue& team : teams) {
            if (team["members"].isArray())
                readTeam(team, result.docCollaborativeInfoList.emplace_back());
        }
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KBatchQueryDocTeams)

class KQueryDocTeamStatus final : public DirectJsonOperation<QueryDocTeamStatusArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.docteam.queryDocTeamStatus";
        request.method = HttpMethod::Get;
        aimAtDocTeam(request, arg.headers);
        if (arg.apiVersion < 2) {
            request.part.path = "/api/v1/querydocteam";
            request.part.query = fillQuery("fileid=%1&all=true", arg.fileId);
            return;
        }

        request.part.path = "/api/v2/docteam/files";
        request.part.query = fillQuery("file_id=%1", arg.fileId);
        if (arg.maxMemberCount >= 0)
            addQuery(request, "max_member=%1", arg.maxMemberCount);
        else if (arg.maxUserCount >= 0)
            addQuery(request, "max_user=%1", arg.maxUserCount);
        addStatusFlags(request, arg);
    }
};
NUBEO_DEFINE_CREATOR(KQueryDocTeamStatus)

class KQueryBatchDocTeamStatus final : public DirectJsonOperation<QueryBatchDocTeamStatusArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.docteam.queryBatchDocTeamStatus";
        request.method = HttpMethod::Get;
        aimAtDocTeam(request, arg.headers);
        request.part.path = "/api/v2/docteam/files";
        request.part.query = fillQuery("file_id=%1", arg.fileIds);
        addStatusFlags(request, arg);
    }
};
NUBEO_DEFINE_CREATOR(KQueryBatchDocTeamStatus)

class KQueryDocTeamUserInfos final : public JsonOperation<QueryDocTeamUserInfosArg, QueryDocTeamUserInfosResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.docteam.queryDocTeamUserInfos";
        request.method = HttpMethod::Post;
        aimAtDocTeam(request, arg.headers);
        request.part.path = "/api/v1/querydocteamuserinfos";
        setJsonBody(request, {{"fileid", textBeforeNul(arg.fileId)}, {"userids", jsonArray(arg.userIds)}});
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "fileid", result.fileId);
        readJsonList(reply, "userinfos", result.userInfoList, [](const QJsonValue& user, auto& out) {
            readJsonStdString(user, "userid", out.userId);
            readJsonStdString(user, "nickname", out.nickName);
            readJsonStdString(user, "avatar", out.pic);
        });
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KQueryDocTeamUserInfos)

class KQueryBatchDocCoopUserInfo final : public DirectJsonOperation<QueryBatchDocCoopUserInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.docteam.queryBatchDocCoopUserInfo";
        request.method = HttpMethod::Get;
        aimAtDocTeam(request, arg.headers);
        request.part.path = "/api/v3/docteam/files/users";
        request.part.query = fillQuery("file_id=%1", arg.fileIds);
    }
};
NUBEO_DEFINE_CREATOR(KQueryBatchDocCoopUserInfo)

class KQueryRecentlyCollaboratorList final : public DirectJsonOperation<QueryRecentlyCollaboratorListArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.docteam.queryRecentlyCollaboratorList";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::DocsCn);
        request.part.path = "/zdx/miniprovider/v1/files/batch/collaborator";
        stdMapToVariantMap(request.part.headers, arg.headers);

        constexpr qint64 maxLimit = 15;
        JsonObject body{{"file_ids", jsonArray(arg.fileIds)}};
        for (const auto& [option, value] : arg.extraParam) {
            if (option == "limit") {
                body["limit"] = std::clamp<qint64>(leadingInteger(value), 1, maxLimit);
            } else if (option == "time") {
                const qint64 time = leadingInteger(value);
                body["time"] = time != 0 ? time : QDateTime::currentSecsSinceEpoch();
            } else if (option == "excludeOnline") {
                body["exclude_online"] = value == "true";
            } else if (option == "includeReader") {
                body["include_reader"] = value == "true";
            } else if (option == "disableSticky") {
                body["disable_sticky"] = value == "true";
            }
        }
        setJsonBody(request, body);
    }
};
NUBEO_DEFINE_CREATOR(KQueryRecentlyCollaboratorList)

} // namespace quarn::nubeo
