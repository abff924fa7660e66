#include "ops/common/operation.h"

#include <nubeoapi/records/others_online_documents_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::others;

namespace {

void postToOffice(KNubeoapiHttpRequest& request, const QString& path)
{
    request.method = HttpMethod::Post;
    request.part.host = KNubeoApiBase::getDomainById(Domain::RanvaApi);
    request.part.path = path;
    request.part.headers["Origin"] = originOf(request.part.host);
}

bool isOn(const StringMap& options, const std::string& key)
{
    return stdMapValue(options, key) == "true";
}

JsonObject exportOptions(const StringMap& given)
{
    JsonObject options;
    if (given.count("sheet"))
        options["sheet"] = unsignedId(given.at("sheet"));
    for (const char* flag : {"includeComments", "includeDocProperties", "includeHyperlinks"}) {
        if (given.count(flag))
            options[flag] = isOn(given, flag);
    }
    return options;
}

JsonObject exportBody(const StringMap& given)
{
    JsonObject body;
    if (given.count("ver"))
        body["ver"] = text(given.at("ver"));
    if (given.count("storeType"))
        body["store_type"] = text(given.at("storeType"));
    if (isOn(given, "addOptions"))
        body["options"] = exportOptions(given);
    return body;
}

} // namespace

class KExportOnlineFile final : public DirectJsonOperation<ExportOnlineFileArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.exportOnlineFile";
        postToOffice(request, fillPath("/api/v3/office/file/%1/export/%2/preload", textBeforeNul(arg.fileId),
                                       textBeforeNul(arg.format)));
        addQueryIfPresent(request, "with_default_args=%1", arg.extraParam, "withDefaultArgs");
        setJsonBody(request, exportBody(arg.extraParam));
    }
};
NUBEO_DEFINE_CREATOR(KExportOnlineFile)

class KGetExportOnlineFileResult final : public DirectJsonOperation<GetExportOnlineFileResultArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getExportOnlineFileResult";
        postToOffice(request, fillPath("/api/v3/office/file/%1/export/%2/result", textBeforeNul(arg.fileId),
                                       textBeforeNul(arg.format)));
        addQueryIfPresent(request, "&with_size=%1", arg.extraParam, "withSize");
        setJsonBody(request, {{"task_id", text(arg.taskId)}, {"task_type", text(arg.taskType)}});
    }
};
NUBEO_DEFINE_CREATOR(KGetExportOnlineFileResult)

class KGetRanVaAsyncTasksStatus final : public DirectJsonOperation<GetRanVaAsyncTasksStatusArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getRanVaAsyncTasksStatus";
        request.method = HttpMethod::Get;
        request.contentType = ContentType::Json;
        request.part.host = getDomainById(Domain::RanvaApi);
        request.part.path = fillPath("/api/v3/office/asynctasks/%1", textBeforeNul(arg.taskType));
        request.part.query = fillQuery("id=%1", textBeforeNul(arg.taskId));
        request.part.headers["Origin"] = getDomainById(Domain::Ranva);
    }
};
NUBEO_DEFINE_CREATOR(KGetRanVaAsyncTasksStatus)

class KGetCloudFileRanvaOnlineModeStatus final
    : public JsonOperation<GetCloudFileRanvaOnlineModeStatusArg, GetCloudFileRanvaOnlineModeStatusResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getCloudFileRanvaOnlineModeStatus";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::RanvaApi);
        request.part.path = fillPath("/api/ranva/file/%1/settings", textBeforeNul(arg.fileId));
    }

    bool readReply(const QJsonObject& reply) override
    {
        int32_t mode = 0;
        readJsonInt32(reply, "mode", mode);
        result.onlineMode = mode != 0;
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetCloudFileRanvaOnlineModeStatus)

class KGetCloudFileRanvaAppealStatus final : public DirectJsonOperation<GetCloudFileRanvaAppealStatusArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getCloudFileRanvaAppealStatus";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::RanvaApi);
        request.part.path = fillPath("/api/ranva/file/%1/appeal/status", textBeforeNul(arg.fileId));
    }
};
NUBEO_DEFINE_CREATOR(KGetCloudFileRanvaAppealStatus)

class KGetCloudImageDownloadInfo final : public DirectJsonOperation<GetCloudImageDownloadInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.getCloudImageDownloadInfo";
        postToOffice(request, fillPath("/api/v3/office/file/%1/attachment/shapes", textBeforeNul(arg.fileId)));
        constexpr int secondsPerDay = 86400;
        JsonObject body{{"expire", secondsPerDay}};
        if (QJsonObject param;
            parseJsonObject(param, QByteArray::fromStdString(arg.objectParam)) && param.contains("objects"))
            body["objects"] = param.toVariantMap().value("objects");
        if (isOn(arg.extraParam, "supportWebp"))
            body["support_webp"] = true;
        if (isOn(arg.extraParam, "withThumbnail"))
            body["with_thumbnail"] = true;
        setJsonBody(request, body, JsonLayout::Compact);
    }
};
NUBEO_DEFINE_CREATOR(KGetCloudImageDownloadInfo)

} // namespace quarn::nubeo
