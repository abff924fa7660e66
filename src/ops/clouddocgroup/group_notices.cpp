#include "ops/common/operation.h"

#include <nubeoapi/records/group_notices_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

void aimAtNotices(KNubeoapiHttpRequest& request, HttpMethod method)
{
    request.method = method;
    request.authType = AuthKind::Account;
    request.part.host = KNubeoApiBase::getDomainById(Domain::Drive);
    request.part.path = "/api/v5/group_notices";
}

void parseGroupNoticeJson(const QJsonValue& notice, GroupNoticeInfo& out)
{
    readJsonStdString(notice, "creatorid", out.creatorId);
    readJsonStdString(notice, "groupid", out.groupId);
    readJsonStdString(notice, "username", out.username);
    readJsonStdString(notice, "avatar", out.avatar);
    readJsonInt64(notice, "mtime", out.mtime);
    readJsonStdString(notice, "content", out.content);
    readJsonBool(notice, "isnull", out.isnull);
}

/// Here the reply's "result" is the notice, not a status text.
template <class Arg, class Result>
class NoticeOperation : public JsonOperation<Arg, Result>
{
    bool readReply(const QJsonObject& reply) final
    {
        parseGroupNoticeJson(reply["result"], this->result.groupNoticeInfo);
        return true;
    }
};

} // namespace

class KGetGroupNotice final : public NoticeOperation<GetGroupNoticeArg, GetGroupNoticeResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getGroupNotice";
        aimAtNotices(request, HttpMethod::Get);
        request.part.query = fillQuery("groupid=%1", arg.groupId);
    }
};
NUBEO_DEFINE_CREATOR(KGetGroupNotice)

class KSetGroupNotice final : public NoticeOperation<SetGroupNoticeArg, SetGroupNoticeResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.setGroupNotice";
        if (arg.content.empty()) {
            aimAtNotices(request, HttpMethod::Delete);
            request.part.query = fillQuery("groupid=%1", arg.groupId);
        } else {
            aimAtNotices(request, arg.isModify ? HttpMethod::Put : HttpMethod::Post);
            setJsonBody(request, {{"groupid", textBeforeNul(arg.groupId)}, {"content", textBeforeNul(arg.content)}});
        }
    }
};
NUBEO_DEFINE_CREATOR(KSetGroupNotice)

} // namespace quarn::nubeo
