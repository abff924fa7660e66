#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/group_lifecycle_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

/// The reply is the group itself.
template <class Arg, class Result>
class GroupObjectOperation : public JsonOperation<Arg, Result>
{
    bool readReply(const QJsonObject& reply) final
    {
        parseGroupInfoJson(reply, this->result.groupInfo, /*withRecentMembers=*/false);
        return true;
    }
};

} // namespace

class KCreateGroup final : public GroupObjectOperation<CreateGroupArg, CreateGroupResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.createGroup";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/groups";
        JsonObject body{{"name", text(arg.groupName)}};
        insertUnlessEmpty(body, "corp_id", arg.corpId);
        setJsonBody(request, body);
    }
};
NUBEO_DEFINE_CREATOR(KCreateGroup)

class KRenameGroup final : public GroupObjectOperation<RenameGroupArg, RenameGroupResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.renameGroup";
        request.method = HttpMethod::Put;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/groups/%1", arg.groupId);
        request.part.body = fillQuery("name=%1", arg.name).toUtf8();
    }
};
NUBEO_DEFINE_CREATOR(KRenameGroup)

class KRemoveGroup final : public ResultMsgOperation<RemoveGroupArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.removeGroup";
        request.method = HttpMethod::Delete;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/groups/%1", arg.groupId);
    }
};
NUBEO_DEFINE_CREATOR(KRemoveGroup)

} // namespace quarn::nubeo
