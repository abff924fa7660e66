#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/group_info_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

void parseSpaceUsage(const QJsonValue& usage, GroupSpaceUsageInfo& out)
{
    readJsonInt64(usage, "filesys", out.filesys);
    readJsonInt32(usage, "recycle", out.recycle);
    readJsonInt32(usage, "history", out.history);
    readJsonInt64(usage, "total", out.total);
    readJsonInt64(usage, "groupid", out.groupId);
}

} // namespace

class KGetGroupInfo final : public JsonOperation<GetGroupInfoArg, GetGroupInfoResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getGroupInfo";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/groups/%1", arg.groupId);
        request.part.query = arg.includeMember ? "include=recent_members" : "include=false";
        addQueryIfPresent(request, "with_external_type=%1", arg.extraParam, "withExternalType");
    }

    bool readReply(const QJsonObject& reply) override
    {
        parseGroupInfoJson(reply, result.groupInfo, arg.includeMember);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetGroupInfo)

class KGetPersonalSpace final : public JsonOperation<GetPersonalSpaceArg, GetPersonalSpaceResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getPersonalSpace";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/groups/special";
    }

    bool readReply(const QJsonObject& reply) override
    {
        parseGroupInfoJson(reply, result.groupInfo, /*withRecentMembers=*/false);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetPersonalSpace)

class KGetGroupSpaceUsage final
    : public JsonOperation<GetGroupSpaceUsageArg, GetGroupSpaceUsageResult, ReplyText::Always>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getGroupSpaceUsage";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/groups_usage?groupids=%1", arg.groupIds);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonList(reply, "groups_usage", result.GroupSpaceUsageInfoList, parseSpaceUsage);
        return reply["groups_usage"].isArray();
    }
};
NUBEO_DEFINE_CREATOR(KGetGroupSpaceUsage)

class KGetSecureGroupSettings final
    : public JsonOperation<GetSecureGroupSettingsArg, GetSecureGroupSettingsResult, ReplyText::Always>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getSecureGroupSettings";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/groups/%1/secure", arg.groupId);
        request.part.query = fillQuery("groupid=%1", arg.groupId);
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        readJsonStdString(reply, "groupid", result.groupId);
        readJsonStdString(reply, "group_corp_id", result.corpId);
        readJsonStdString(reply, "group_owner_id", result.ownerId);
        readJsonStdString(reply, "operator_id", result.operatorId);
        readJsonInt32(reply, "secure_switch", result.secureSwitch);
        readJsonInt32(reply, "init_convert_status", result.initConvertStatus);
        readJsonInt32(reply, "init_decode_status", result.initDecodeStatus);
        readJsonStdString(reply, "group_rights", result.groupRights);
        readJsonInt64(reply, "ctime", result.ctime);
        readJsonInt64(reply, "mtime", result.mtime);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetSecureGroupSettings)

class KGetGroupEvents final : public JsonOperation<GetGroupEventsArg, GetGroupEventsResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getGroupEvents";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = arg.groupId.empty() ? "/api/v3/events" : fillPath("/api/v3/groups/%1/events", arg.groupId);
        request.part.query = fillQuery("count=%1&offset=%2", arg.count, arg.offset);
        addQueryUnlessEmpty(request, "lastid=%1", arg.lastid);
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsgResult);
        readJsonList(reply, "events", result.eventsList, parseDriveEventsJson);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetGroupEvents)

/// Goes to the bare base URL.
class KGetGroupRootPermission final
    : public UnreadReplyOperation<GetGroupRootPermissionArg, GetGroupRootPermissionResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getGroupRootPermission";
        request.method = HttpMethod::Post;
        request.contentType = ContentType::Json;
        request.part.host = getDomainById(Domain::Drive);
    }
};
NUBEO_DEFINE_CREATOR(KGetGroupRootPermission)

} // namespace quarn::nubeo
