#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/roaming_settings_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

void parseRoamingGroup(const QJsonValue& group, RoamingGroupItem& out)
{
    readJsonStdString(group, "group_id", out.groupId);
    readJsonStdString(group, "type", out.type);
    readJsonStdString(group, "company_id", out.companyId);
    readJsonStdString(group, "company_name", out.companyName);
    readJsonBool(group, "selected", out.selected);
}

} // namespace

class KSetRoamingSyncStatus final : public ResultMsgOperation<SetRoamingSyncStatusArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.setRoamingSyncStatus";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive, /*roaming=*/true);
        request.part.path = "/api/v5/roaming/switch";
        setJsonBody(request, {{"switch", text(arg.status)}, {"tag", text(arg.tag)}});
    }
};
NUBEO_DEFINE_CREATOR(KSetRoamingSyncStatus)

class KGetRoamingSyncStatus final : public JsonOperation<GetRoamingSyncStatusArg, GetRoamingSyncStatusResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getRoamingSyncStatus";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive, /*roaming=*/true);
        request.part.path = "/api/v5/roaming/switch";
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        readJsonStdString(reply, "switch", result.switchTag);
        readJsonStdString(reply, "tag", result.tag);
        readJsonInt64(reply, "mtime", result.mTime);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetRoamingSyncStatus)

class KGetRoamingGroup final : public JsonOperation<GetRoamingGroupArg, GetRoamingGroupResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getRoamingGroup";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = "/groups/v1/users/self/groups/backup";
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        readJsonList(reply, "groups", result.roamingGroupList, parseRoamingGroup);
        return reply["groups"].isArray();
    }
};
NUBEO_DEFINE_CREATOR(KGetRoamingGroup)

class KGetCurrentDefaultRoamingBox final
    : public JsonOperation<GetCurrentDefaultRoamingBoxArg, GetCurrentDefaultRoamingBoxResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getCurrentDefaultRoamingBox";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = "/groups/v1/users/self/groups/backup/current_tmp";
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        readJsonStdString(reply, "group_id", result.groupId);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetCurrentDefaultRoamingBox)

} // namespace quarn::nubeo
