#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/link_closing_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

/// One route serves closing and leaving, and takes a file's id as well as a link's sid.
void deleteLink(KNubeoapiHttpRequest& request, const std::string& id)
{
    request.method = HttpMethod::Delete;
    request.part.host = KNubeoApiBase::getDomainById(Domain::Drive);
    request.part.path = fillPath("/api/v3/links/%1", id);
}

} // namespace

class KCancelLink final : public ResultMsgOperation<CancelLinkArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.cancelLink";
        deleteLink(request, arg.fileId);
        if (arg.bCLink)
            addQuery(request, "clink=true");
    }
};
NUBEO_DEFINE_CREATOR(KCancelLink)

class KCloseLink final : public ResultMsgOperation<CloseLinkArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.closeLink";
        deleteLink(request, arg.linkSid);
    }
};
NUBEO_DEFINE_CREATOR(KCloseLink)

class KCloseLinkV5 final : public DirectJsonOperation<CloseLinkV5Arg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.closeLinkV5";
        request.method = HttpMethod::Delete;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/links/%1", arg.fileId);
        request.part.query = fillQuery("fileid=%1", arg.fileId);
        if (arg.bCLink)
            addQuery(request, "clink=true");
    }
};
NUBEO_DEFINE_CREATOR(KCloseLinkV5)

class KExitLink final : public JsonOperation<ExitLinkArg, ExitLinkResult, ReplyText::UnlessMalformed>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.exitLink";
        deleteLink(request, arg.fileId);
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KExitLink)

class KExitLinkBySid final : public ResultMsgOperation<ExitLinkBySidArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.exitLinkBySid";
        deleteLink(request, arg.sId);
    }
};
NUBEO_DEFINE_CREATOR(KExitLinkBySid)

} // namespace quarn::nubeo
