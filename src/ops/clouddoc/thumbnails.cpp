#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/clouddoc_thumbnails_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

class KGetThumbnail final : public JsonOperation<GetThumbnailArg, GetThumbnailResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getThumbnail";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/groups/%1/files/%2/thumbnail", arg.groupId, arg.fileId);
        request.part.query = "redirect=false";
        if (arg.width > 0)
            addQuery(request, "w=%1", arg.width);
        if (arg.height > 0)
            addQuery(request, "h=%1", arg.height);
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        readJsonStdString(reply, "thumbnial_url", result.url); // The service spells it this way.
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetThumbnail)

class KGetThumbnailV5 final : public JsonOperation<GetThumbnailV5Arg, GetThumbnailV5Result>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getThumbnailV5";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/files/pic/thumbnail";
        request.part.query = fillQuery("fileids=%1", arg.fileId);
        if (arg.width > 0)
            addQuery(request, "max_edge=%1", arg.width);
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        readJsonStdString(reply, "files_thumbnail_url", result.url);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetThumbnailV5)

class KGetBatchImageFileThumbnailUrl final
    : public JsonOperation<GetBatchImageFileThumbnailUrlArg, GetBatchImageFileThumbnailUrlResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        constexpr int32_t defaultEdge = 260;
        result.maxEdge = arg.maxEdge > 0 ? static_cast<int32_t>(arg.maxEdge) : defaultEdge;

        request.requestKey = "nubeoapi.clouddoc.getBatchImageFileThumbnailUrl";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/files/pic/thumbnail";
        request.part.query = fillQuery("&fileids=%1&max_edge=%2", arg.ids, result.maxEdge);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "result", result.result);
        const QJsonValue member = reply["files_thumbnail_url"];
        const QJsonObject urls = member.toObject();
        for (auto url = urls.begin(); url != urls.end(); ++url)
            result.fileThumbnailUrlList[url.key().toStdString()] = stringOrEmpty(url.value());
        return member.isObject();
    }
};
NUBEO_DEFINE_CREATOR(KGetBatchImageFileThumbnailUrl)

} // namespace quarn::nubeo
