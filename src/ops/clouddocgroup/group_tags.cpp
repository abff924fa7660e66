#include "ops/common/operation.h"

#include <nubeoapi/records/group_tags_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

template <class Arg>
void aimAtGroupTag(KNubeoapiHttpRequest& request, HttpMethod method, const Arg& arg)
{
    request.method = method;
    request.authType = AuthKind::Account;
    request.part.host = KNubeoApiBase::getDomainById(Domain::Drive);
    request.part.path = fillPath("/api/v5/tags/groups/%1/tag/%2", arg.groupId, arg.tagId);
}

template <class Arg>
class TagQueryOperation : public JsonOperation<Arg, GetMultiEditStateResult, ReplyText::WhenObject>
{
    bool readReply(const QJsonObject& reply) final
    {
        readJsonStdString(reply, "result", this->result.result);
        readJsonStdString(reply["taggroup"], "status", this->result.tagGroup.status);
        return true;
    }
};

template <class Arg>
class TagChangeOperation : public JsonOperation<Arg, ChangeMultiEditStateResult, ReplyText::UnlessMalformed>
{
    bool readReply(const QJsonObject& reply) final
    {
        readJsonStdString(reply, "result", this->result.result);
        readJsonStdString(reply, "status", this->result.status);
        return true;
    }
};

} // namespace

class KGetGroupTagInfo final : public TagQueryOperation<GetGroupTagInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getGroupTagInfo";
        aimAtGroupTag(request, HttpMethod::Get, arg);
        request.part.query = fillQuery("groupid=%1&tagid=%2", arg.groupId, arg.tagId);
    }
};
NUBEO_DEFINE_CREATOR(KGetGroupTagInfo)

class KGetGroupsTagInfoList final : public TagQueryOperation<GetGroupsTagInfoListArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getGroupsTagInfoList";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/tags/groups/tag/%1", arg.tagId);
        request.part.query = fillQuery("groupids=%1&tagid=%2", arg.groupId, arg.tagId);
    }
};
NUBEO_DEFINE_CREATOR(KGetGroupsTagInfoList)

class KSetGroupTag final : public TagChangeOperation<SetGroupTagArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.setGroupTag";
        aimAtGroupTag(request, HttpMethod::Post, arg);
        setJsonBody(
            request,
            {{"groupid", signedId(arg.groupId)}, {"tagid", int32Id(arg.tagId)}, {"source", int32Id(arg.source)}});
    }
};
NUBEO_DEFINE_CREATOR(KSetGroupTag)

class KDeleteGroupTag final : public TagChangeOperation<DeleteGroupTagArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.deleteGroupTag";
        aimAtGroupTag(request, HttpMethod::Delete, arg);
        request.part.query = fillQuery("groupid=%1&tagid=%2&source=%3", arg.groupId, arg.tagId, arg.source);
    }
};
NUBEO_DEFINE_CREATOR(KDeleteGroupTag)

} // namespace quarn::nubeo
