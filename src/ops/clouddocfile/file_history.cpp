#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/file_history_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

void parseFileHistoryInfoJson(const QJsonValue& entry, FileHistoryInfo& out)
{
    readJsonStdString(entry, "id", out.id);
    readJsonStdString(entry, "fileid", out.fileId);
    readJsonStdString(entry, "groupid", out.groupId);
    readJsonStdString(entry, "fname", out.fileName);
    readJsonInt64(entry, "fsize", out.fileSize);
    readJsonStdString(entry, "ftype", out.fileType);
    readJsonInt64(entry, "mtime", out.mTime);
    readJsonInt32(entry, "store", out.store);
    readJsonInt64(entry, "fver", out.fileVer);
    readJsonStdString(entry, "fsha", out.fileSha);
    readJsonStdString(entry, "storeid", out.storeId);
    readJsonBool(entry, "deleted", out.deleted);
    readJsonInt64(entry, "reason", out.reason);
    parseCreatorInfoJson(entry["modifier"], out.modifier);
    parseCreatorInfoJson(entry["creator"], out.creator);
}

void parseHistoryItem(const QJsonValue& entry, FileHistoryItemInfo& out)
{
    readJsonStdString(entry, "device", out.device);
    parseCreatorInfoJson(entry["creator"], out.creatorInfo);
    parseCreatorInfoJson(entry["modifier"], out.modifierInfo);
}

} // namespace

class KGetHistory final : public JsonOperation<GetHistoryArg, GetHistoryResult, ReplyText::UnlessMalformed>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getHistory";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/files/%1/histories", arg.fileId);
        request.part.query = fillQuery("offset=%1&count=%2&groupid=%3", arg.offset, arg.count, arg.groupId);
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        readJsonTextList(reply, "histories", result.historyResultList);
        readJsonList(reply, "histories", result.historyInfoList, parseFileHistoryInfoJson);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetHistory)

class KGetHistoryVerList final
    : public JsonOperation<GetHistoryVerListArg, GetHistoryVerListResult, ReplyText::WhenObject>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getHistoryList";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/files/%1/histories", arg.fileId);
        request.part.query = fillQuery("groupid=%1&offset=%2&count=%3", arg.groupId, arg.offset, arg.count);
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        readJsonList(reply, "histories", result.historyInfoList, parseHistoryItem);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetHistoryVerList)

class KGetSpecificHistory final : public JsonOperation<GetSpecificHistoryArg, GetSpecificHistoryResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getSpecificHistory";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/files/%1/histories/%2", arg.fileId, arg.historyId);
        request.part.query = fillQuery("groupid=%1", arg.groupId);
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        const QJsonValue history = reply["history"];
        readJsonStdString(history, "Id", result.fileId);
        readJsonStdString(history, "GroupId", result.groupId);
        readJsonStdString(history, "Name", result.fileName);
        readJsonInt64(history, "Size", result.fileSize);
        readJsonInt64(history, "MTime", result.mTime);
        readJsonStdString(history, "StoreType", result.storeType);
        readJsonInt64(history, "Version", result.fileVer);
        readJsonStdString(history, "BinSha1", result.binSha1);
        readJsonStdString(history, "HexSha1", result.hexSha1);
        readJsonStdString(history, "UserId", result.userId);
        parseCreatorInfoJson(reply["modifier"], result.modifierInfo);
        parseCreatorInfoJson(reply["creator"], result.creatorInfo);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetSpecificHistory)

class KRecoverHistory final : public DirectJsonOperation<RecoverHistoryArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.recoverHistory";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/files/%1/histories/%2/recover", arg.fileId, arg.historyId);
        setJsonBody(request, {{"groupid", wrappedId(arg.groupId)},
                              {"fileid", wrappedId(arg.fileId)},
                              {"historyid", wrappedId(arg.historyId)}});
    }
};
NUBEO_DEFINE_CREATOR(KRecoverHistory)

/// Goes to the bare base URL.
class KGetHistoryDownLoadUrl final : public UnreadReplyOperation<GetHistoryDownLoadUrlArg, GetHistoryDownLoadUrlResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getHistoryDownLoadUrl";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
    }
};
NUBEO_DEFINE_CREATOR(KGetHistoryDownLoadUrl)

class KFileHistoryVersionSetTag final : public DirectJsonOperation<FileHistoryVersionSetTagArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.fileHistoryVersionSetTag";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/files/%1/histories/tag", arg.fileId);
        setJsonBody(request, {{"file_id", wrappedId(arg.fileId)},
                              {"file_ver", int32Id(arg.fileVersion)},
                              {"scene", int32Id(arg.scene)},
                              {"tag_name", textBeforeNul(arg.tagName)}});
    }
};
NUBEO_DEFINE_CREATOR(KFileHistoryVersionSetTag)

} // namespace quarn::nubeo
