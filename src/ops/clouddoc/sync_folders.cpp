#include "ops/clouddoc/star_item.h"
#include "ops/common/operation.h"

#include <nubeoapi/records/clouddoc_sync_folders_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

/// The service's fixed id of the tag that marks a folder as synchronised.
constexpr int syncFolderTagId = 4;

/// Makes a company's folder look like an entry of the user's own list.
void parseSyncFolderStarItemJson(const QJsonValue& folder, StarItem& out)
{
    if (!folder.isObject())
        return;
    out.groupId = out.fileGroupId = jsonStdString(folder, "group_id");
    out.fileId = out.fileFileId = jsonStdString(folder, "folder_id");
    out.desc = out.descName = out.fileFname = jsonStdString(folder, "folder_name");
    readJsonStdString(folder, "owner_id", out.userId);
    readJsonInt64(folder, "created_time", out.ctime);
    out.source = out.fileFtype = "folder";
    out.tagName = "syncfile2local";
}

bool parseCompanySyncFolderTagListReply(const QJsonObject& reply, GetCompanySyncFolderTagListResult& out)
{
    readJsonList(reply, "sync_folders", out.starItemList, parseSyncFolderStarItemJson);
    return reply["sync_folders"].isArray();
}

bool parseSetSyncFolderTagReply(const QJsonObject& reply, SetSyncFolderTagResult& out)
{
    readJsonStdString(reply, "result", out.result);
    const QJsonValue item = reply["item"];
    readJsonStdString(item, "fileid", out.syncFolderTag.fileId);
    readJsonStdString(item, "desc", out.syncFolderTag.fileName);
    readJsonStdString(item, "source", out.syncFolderTag.type);
    readJsonStdString(item, "groupid", out.syncFolderTag.groupId);
    return true;
}

} // namespace

class KGetSyncFolderTagList final : public JsonOperation<GetSyncFolderTagListArg, GetSyncFolderTagListResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getSyncFolderTagList";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/tags/%1/items", syncFolderTagId);
        request.part.query = fillQuery("offset=%1&count=%2&profile_key=syncfolder", arg.offset, arg.count);
    }

    bool readReply(const QJsonObject& reply) override
    {
        if (!reply.contains("result") || !reply["item_list"].isArray())
            return false;
        const bool nameFromTarget = jsonValueText(reply["result"]).toLower() == "ok";
        readJsonList(reply, "item_list", result.starItemList,
                     [&](const QJsonValue& item, StarItem& out) { parseStarItemJson(item, out, nameFromTarget); });
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetSyncFolderTagList)

class KGetCompanySyncFolderTagList final
    : public JsonOperation<GetCompanySyncFolderTagListArg, GetCompanySyncFolderTagListResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getCompanySyncFolderTagList";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = "/drive/v1/user/sync/folder/list";
        request.part.query = fillQuery("offset=%1&limit=%2&company_id=%3", arg.offset, arg.limit, arg.companyId);
    }

    bool readReply(const QJsonObject& reply) override { return parseCompanySyncFolderTagListReply(reply, result); }
};
NUBEO_DEFINE_CREATOR(KGetCompanySyncFolderTagList)

class KSetSyncFolderTag final : public JsonOperation<SetSyncFolderTagArg, SetSyncFolderTagResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.setSyncFolderTag";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/tags/%1/items", syncFolderTagId);
        setJsonBody(request, {{"fileid", textBeforeNul(arg.fileId)},
                              {"groupid", textBeforeNul(arg.groupId)},
                              {"profile", textBeforeNul(arg.profile)},
                              {"source", "folder"},
                              {"syncfolder", "syncfolder"}});
    }

    bool readReply(const QJsonObject& reply) override { return parseSetSyncFolderTagReply(reply, result); }
};
NUBEO_DEFINE_CREATOR(KSetSyncFolderTag)

class KDeleteSyncFolderTag final : public ResultMsgOperation<DeleteSyncFolderTagArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.deleteSyncFolderTag";
        request.method = HttpMethod::Delete;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/tags/%1/files/%2", syncFolderTagId, arg.fileId);
    }
};
NUBEO_DEFINE_CREATOR(KDeleteSyncFolderTag)

} // namespace quarn::nubeo
