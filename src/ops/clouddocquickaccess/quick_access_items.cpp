#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/quick_access_items_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

void parseQuickAccessItem(const QJsonValue& item, QuickAccessItem& out)
{
    readJsonStdString(item, "ftype", out.ftype);
    if (out.ftype.empty())
        readJsonStdString(item, "type", out.ftype);
    readJsonStdString(item, "id", out.id);
    readJsonStdString(item, "groupid", out.groupId);
    readJsonStdString(item, "fileid", out.fileId);
    readJsonInt32(item, "pos", out.pos);
    readJsonInt64(item, "mtime", out.mtime);
    readJsonStdString(item, "desc", out.title);
    readJsonStdString(item, "url", out.url);
    readJsonBool(item, "star", out.star);
    readJsonStdString(item["modifier"], "id", out.lastUserId);
    readJsonStdString(item["modifier"], "name", out.lastUserName);
}

} // namespace

class KGetQuickAccessList final : public JsonOperation<GetQuickAccessListArg, GetQuickAccessListResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getQuickAccessList";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/tags/qc/items";
        addQueryIfPresent(request, "&with_sharefolder_type=%1", arg.extraParam, "withShareFolderType");
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        const QJsonArray elements = reply["items"].toArray();
        for (const QJsonValue& element : elements) {
            if (element.isNull())
                continue;
            QuickAccessItem& item = result.quickAccessItemList.emplace_back();
            parseQuickAccessItem(element, item);
            readJsonStdString(element, "appid", item.appId);
            item.exist = !item.title.empty();
        }
        return reply["items"].isArray();
    }
};
NUBEO_DEFINE_CREATOR(KGetQuickAccessList)

class KSetQuickAccessItem final : public JsonOperation<SetQuickAccessItemArg, SetQuickAccessItemResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.setQuickAccessItem";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/tags/qc/item";
        setJsonBody(request, {{"dst", text(arg.dst)},
                              {"fileid", jsonNumber(arg.fileId)},
                              {"groupid", jsonNumber(arg.groupId)},
                              {"type", text(arg.type)},
                              {"url", text(arg.url)},
                              {"title", text(arg.title)},
                              {"appid", text(arg.appId)}});
    }

    bool readReply(const QJsonObject& reply) override
    {
        const QJsonValue item = reply["item"];
        if (!item.isObject())
            return false;
        parseQuickAccessItem(item, result.quickAccessItem);
        result.quickAccessItem.exist = true;
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KSetQuickAccessItem)

class KUpdateQuickAccessItem final : public ResultMsgOperation<UpdateQuickAccessItemArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.updateQuickAccessItem";
        request.method = HttpMethod::Put;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/tags/qc/item/%1/url", arg.id);
        setJsonBody(request, {{"id", jsonNumber(arg.id)}, {"url", text(arg.url)}, {"title", text(arg.title)}});
    }
};
NUBEO_DEFINE_CREATOR(KUpdateQuickAccessItem)

class KDragDropQuickAccessItem final : public ResultMsgOperation<DragDropQuickAccessItemArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.dragDropQuickAccessItem";
        request.method = HttpMethod::Put;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/tags/qc/item/%1", arg.id);
        setJsonBody(request, {{"id", jsonNumber(arg.id)}, {"dst", text(arg.dst)}});
    }
};
NUBEO_DEFINE_CREATOR(KDragDropQuickAccessItem)

class KCancelQuickAccessItem final : public ResultMsgOperation<CancelQuickAccessItemArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.cancelQuickAccessItem";
        request.method = HttpMethod::Delete;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/tags/qc/item/%1", arg.id);
        setJsonBodyAsText(request, {{"id", jsonNumber(arg.id)}});
    }
};
NUBEO_DEFINE_CREATOR(KCancelQuickAccessItem)

class KVerifyQuickAccessItem final : public JsonOperation<VerifyQuickAccessItemArg, VerifyQuickAccessItemResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.verifyQuickAccessItem";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/tags/qc/item/app";
        request.part.query = fillQuery("app_id=%1&type=%2", arg.key, arg.type);
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        readJsonStdString(reply, "app_id", result.appId);
        readJsonStdString(reply, "id", result.id);
        readJsonStdString(reply, "type", result.type);
        readJsonStdString(reply, "url", result.url);
        readJsonStdString(reply, "url_title", result.urlTitle);
        readJsonInt64(reply, "mtime", result.mtime);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KVerifyQuickAccessItem)

} // namespace quarn::nubeo
