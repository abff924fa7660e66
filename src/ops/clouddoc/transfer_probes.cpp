#include "core/support/settings.h"
#include "ops/common/operation.h"

#include <nubeoapi/records/clouddoc_transfer_probes_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

/// `body` holds the members in which the two reports differ.
template <class Arg>
void buildReport(KNubeoapiHttpRequest& request, const char* path, const Arg& arg, JsonObject body)
{
    request.method = HttpMethod::Post;
    request.authType = AuthKind::Account;
    request.part.host = KNubeoApiBase::getDomainById(Domain::Drive);
    request.part.path = path;
    body["host"] = textBeforeNul(arg.host);
    body["store"] = textBeforeNul(arg.store);
    body["body"] = textBeforeNul(arg.body);
    body["size"] = jsonNumber(arg.size);
    body["cost"] = jsonNumber(arg.cost);
    setJsonBody(request, body);
}

} // namespace

/// Goes to the bare base URL.
class KTestPermission final : public DirectJsonOperation<TestPermissionArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.testPermission";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(isSupportDriveReplaceZorq() ? Domain::Drive : Domain::Zorq);
    }
};
NUBEO_DEFINE_CREATOR(KTestPermission)

/// Goes to the bare base URL.
class KTestUpload final : public DirectJsonOperation<TestUploadArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.testUpload";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
    }
};
NUBEO_DEFINE_CREATOR(KTestUpload)

class KUploadPing final : public DirectJsonOperation<UploadPingArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.uploadPing";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/ping";
    }
};
NUBEO_DEFINE_CREATOR(KUploadPing)

class KGetFileLocalEditCheck final : public DirectJsonOperation<GetFileLocalEditCheckArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getFileLocalEditCheck";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = fillPath("/drive/v1/user/group/files/%1/localedit/check", arg.fileId);
    }
};
NUBEO_DEFINE_CREATOR(KGetFileLocalEditCheck)

class KGenerateMac final : public JsonOperation<GenerateMacArg, GenerateMacResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.generateMac";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/developer/generate_mac";

        JsonObject body{{"api_path", arg.apiPath.empty() ? "7,9,13,14,15" : textBeforeNul(arg.apiPath)}};
        if (!arg.fileId.empty())
            body["file_id"] = textBeforeNul(arg.fileId);
        if (!arg.groupId.empty())
            body["group_id"] = textBeforeNul(arg.groupId);
        if (!arg.folderId.empty())
            body["folder_id"] = textBeforeNul(arg.folderId);
        if (const std::string& authType = stdMapValue(arg.extraParam, "auth_type"); !authType.empty())
            body["auth_type"] = int32Id(authType);
        setJsonBody(request, body);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "result", result.result);
        readJsonStdString(reply, "permission_mac", result.mac);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGenerateMac)

class KReportUploadStatis final : public JsonOperation<ReportUploadStatisArg, ReportUploadStatisResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.reportUploadStatis";
        buildReport(request, "/api/v5/statistics/client/upload", arg,
                    {{"method", textBeforeNul(arg.method)}, {"status_code", jsonNumber(arg.httpStatusCode)}});
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "result", result.result);
        readJsonStdString(reply, "msg", result.msg);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KReportUploadStatis)

class KReportDownloadStatis final : public ResultMsgOperation<ReportDownloadStatisArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.reportDownloadStatis";
        buildReport(request, "/api/v5/statistics/client/download", arg, {{"status_code", arg.status_code}});
    }
};
NUBEO_DEFINE_CREATOR(KReportDownloadStatis)

} // namespace quarn::nubeo
