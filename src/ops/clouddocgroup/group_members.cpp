#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/group_members_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

template <class Result>
void parseMemberLists(const QJsonValue& reply, Result& out)
{
    fillResultMsgFromJson(reply, out.resultMsgResult);
    readJsonList(reply, "members", out.members, parseGroupMemberJson);
    readJsonList(reply, "failList", out.failList, parseGroupMemberJson);
}

void parseFailure(const QJsonValue& failure, AddGroupMemberFailedInfo& out)
{
    fillResultMsgFromJson(failure, out.resultMsgResult);
    readJsonStdString(failure, "userid", out.userId);
    readJsonStdString(failure, "name", out.name);
}

} // namespace

class KGetGroupMembers final : public JsonOperation<GetGroupMembersArg, GetGroupMembersResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getGroupMembers";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/groups/%1/members", arg.groupId);
        request.part.query = fillQuery("offset=%1&count=%2", arg.offset, arg.count);
    }

    bool readReply(const QJsonObject& reply) override
    {
        parseMemberLists(reply, result);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetGroupMembers)

class KAddGroupMembers final : public JsonOperation<AddGroupMembersArg, AddGroupMembersResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.addGroupMembers";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/groups/%1/members", arg.groupId);
        setJsonBody(request, {{"userids", jsonArray(arg.memberIds, unsignedId)}, {"role", text(arg.memberRole)}});
    }

    bool readReply(const QJsonObject& reply) override
    {
        parseMemberLists(reply, result);
        readJsonList(reply, "failList", result.failedInfoList, parseFailure);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KAddGroupMembers)

class KRemoveGroupMember final : public ResultMsgOperation<RemoveGroupMemberArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.removeGroupMember";
        request.method = HttpMethod::Delete;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/groups/%1/members/%2", arg.groupId, arg.memberId);
    }
};
NUBEO_DEFINE_CREATOR(KRemoveGroupMember)

class KChangeMemberRole final : public ResultMsgOperation<ChangeMemberRoleArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.changeMemberRole";
        request.method = HttpMethod::Put;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/groups/%1/members/%2", arg.groupId, arg.memberId);
        request.part.body = fillQuery("role=%1", arg.memberRole).toUtf8();
    }
};
NUBEO_DEFINE_CREATOR(KChangeMemberRole)

class KGetGroupsMemberInfo final : public DirectJsonOperation<GetGroupsMemberInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getGroupsMemberInfo";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/groups/members_info";
        request.part.query = fillQuery("groups=%1", arg.groups);
        if (arg.bCategory)
            addQuery(request, "category=true");
    }
};
NUBEO_DEFINE_CREATOR(KGetGroupsMemberInfo)

class KGetGroupInviteLink final : public JsonOperation<GetGroupInviteLinkArg, GetGroupInviteLinkResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getGroupInviteLink";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/groups/%1/invite_info", arg.groupId);
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsgResult);
        readJsonStdString(reply, "invite_url", result.inviteUrl);
        readJsonStdString(reply, "plain_text", result.plainText);
        readJsonStdString(reply, "title", result.title);

        const QJsonValue link = reply["invite_link"];
        readJsonStdString(link, "groupid", result.inviteLink.groupId);
        readJsonStdString(link, "group_name", result.inviteLink.groupName);
        readJsonStdString(link, "key", result.inviteLink.key);
        readJsonStdString(link, "mtime", result.inviteLink.mTime);
        return link.isObject();
    }
};
NUBEO_DEFINE_CREATOR(KGetGroupInviteLink)

} // namespace quarn::nubeo
