#include "ops/common/operation.h"

#include <nubeoapi/records/folder_export_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

/// The caller's `extraMembers` win over those of `body`. The transport repeats the token in the cookie.
void postExportStep(KNubeoapiHttpRequest& request, JsonObject body, const StringMap& extraMembers)
{
    request.method = HttpMethod::Post;
    request.authType = AuthKind::Cookies;
    request.part.host = KNubeoApiBase::getDomainById(Domain::Ranva);
    request.part.headers["X-CSRFToken"] = randomHexId().toUpper().toUtf8();
    stdMapToVariantMap(body, extraMembers);
    setJsonBody(request, body, JsonLayout::Compact);
}

} // namespace

class KBatchExportFolder final
    : public JsonOperation<BatchDownloadFolderArg, BatchDownloadFolderResult, ReplyText::Always>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.batchExportFolder";
        request.part.path = "/zdx/batch/v2/files/download";
        postExportStep(request, {{"groupid", unsignedId(arg.groupId)}, {"file_ids", jsonArray(arg.fileIdList)}},
                       arg.extraParam);
    }

    bool readReply(const QJsonObject& reply) override
    {
        const QJsonValue data = reply["data"];
        readJsonStdString(data, "task_id", result.taskId);
        readJsonStdString(data, "attrs", result.attrs);
        readJsonBool(data, "continue", result.isContinue);
        readJsonInt64(data, "online_fnum", result.onlineFnum);
        const QJsonArray files = data["online_file"].toArray();
        for (const QJsonValue& file : files) {
            if (const QString name = file.toString(); !name.isEmpty())
                result.onlineFileList.push_back(name.toStdString());
        }
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KBatchExportFolder)

class KBatchExportFolderContinue final
    : public ReplyTextOperation<BatchDownloadFolderContinueArg, BatchDownloadFolderContinueResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.batchExportFolderContinue";
        request.part.path = "/zdx/batch/v2/files/download/continue";
        const JsonArray formats = jsonArray(arg.downloadAs, [](const DownloadAsItem& item) {
            return JsonObject{{"suffix", text(item.suffix)}, {"as", text(item.as_)}};
        });
        JsonObject body{{"task_id", text(arg.taskId)}, {"download_as", formats}};
        insertUnlessEmpty(body, "attrs", arg.attrs);
        postExportStep(request, std::move(body), arg.extraParam);
    }
};
NUBEO_DEFINE_CREATOR(KBatchExportFolderContinue)

class KBatchDownloadFolderProgress final
    : public JsonOperation<BatchDownloadFolderProgressArg, BatchDownloadFolderProgressResult, ReplyText::Always>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.batchDownloadFolderProgress";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Cookies;
        request.part.host = getDomainById(Domain::Ranva);
        request.part.path = "/zdx/batch/v2/files/download/progress";
        request.part.query = fillQuery("task_id=%1", percentEncode(arg.taskId));
    }

    bool readReply(const QJsonObject& reply) override
    {
        const QJsonValue data = reply["data"];
        readJsonBool(data, "done", result.done);
        readJsonStdString(data, "url", result.downloadUrl);
        readJsonStdString(data, "zip_name", result.zipName);
        readJsonInt64(data, "file_num", result.fileNum);
        readJsonInt64(data, "success_num", result.successNum);
        readJsonInt64(data, "file_size", result.fileSize);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KBatchDownloadFolderProgress)

} // namespace quarn::nubeo
