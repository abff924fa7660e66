#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/clouddoc_favorites_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

void parseFavoriteTagJson(const QJsonValue& entry, FavoriteTag& out)
{
    readJsonStdString(entry, "id", out.id);
    readJsonStdString(entry, "groupid", out.groupId);
    readJsonStdString(entry, "fileid", out.fileId);
    readJsonInt64(entry, "pos", out.pos);
    readJsonInt64(entry, "ctime", out.ctime);
    readJsonStdString(entry, "gname", out.gname);
    readJsonStdString(entry, "fname", out.fname);
    readJsonStdString(entry, "corpid", out.corpId);
    readJsonStdString(entry, "linkgroupid", out.linkGroupId);
    readJsonStdString(entry, "ftype", out.ftype);
}

bool parseFavoriteTagListReply(const QJsonObject& reply, GetFavoriteTagListResult& out)
{
    if (!reply.value("favorites").isArray())
        return false;
    readJsonList(reply, "favorites", out.favoriteTagList, parseFavoriteTagJson);
    readJsonStdString(reply, "result", out.result);
    return true;
}

bool parseSetFavoriteTagReply(const QJsonObject& reply, SetFavoriteTagResult& out)
{
    fillResultMsgFromJson(reply, out.resultMsg);
    parseFavoriteTagJson(reply["favorite"], out.favoriteTag);
    return true;
}

} // namespace

class KGetFavoriteTagList final
    : public JsonOperation<GetFavoriteTagListArg, GetFavoriteTagListResult, ReplyText::InExtraParam>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getFavoriteTagList";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/favorite";
        addQueryIfPresent(request, "&with_sharefolder_type=%1", arg.extraParam, "withShareFolderType");
    }

    bool readReply(const QJsonObject& reply) override { return parseFavoriteTagListReply(reply, result); }
};
NUBEO_DEFINE_CREATOR(KGetFavoriteTagList)

class KSetFavoriteTag final : public JsonOperation<SetFavoriteTagArg, SetFavoriteTagResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.setFavoriteTag";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/favorite";
        setJsonBody(request, {{"fileid", textBeforeNul(arg.fileId)},
                              {"groupid", textBeforeNul(arg.groupId)},
                              {"dst", fillText("%1,%2", textBeforeNul(arg.dstLowId), textBeforeNul(arg.dstHighId))},
                              {"share_with_me", text(arg.isShareToMe)}}); // A string, not a boolean.
    }

    bool readReply(const QJsonObject& reply) override { return parseSetFavoriteTagReply(reply, result); }
};
NUBEO_DEFINE_CREATOR(KSetFavoriteTag)

class KCancelFavoriteTag final : public ResultMsgOperation<CancelFavoriteTagArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.cancelFavoriteTag";
        request.method = HttpMethod::Delete;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/favorite/%1", arg.itemId);
    }
};
NUBEO_DEFINE_CREATOR(KCancelFavoriteTag)

class KDragDropFavoriteTag final : public ResultMsgOperation<DragDropFavoriteTagArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.dragDropFavoriteTag";
        request.method = HttpMethod::Put;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/favorite/%1", arg.dragFavId);
        setJsonBody(request,
                    {{"id", text(arg.dragFavId)}, {"dst", fillText("%1,%2", arg.dropPrevFavId, arg.dropNextFavId)}});
    }
};
NUBEO_DEFINE_CREATOR(KDragDropFavoriteTag)

} // namespace quarn::nubeo
