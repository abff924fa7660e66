#include "ops/common/operation.h"

#include <nubeoapi/records/clouddoc_decompression_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

void useDecompressor(KNubeoapiHttpRequest& request, HttpMethod method, const QString& path)
{
    request.method = method;
    request.authType = AuthKind::Account;
    request.part.host = KNubeoApiBase::getDomainById(Domain::Api);
    request.part.path = "/office/v5/coop/decompressor" + path;
}

template <class Arg>
JsonObject archiveJson(const Arg& arg)
{
    return {{"group_id", text(arg.groupId)},
            {"file_id", text(arg.fileId)},
            {"file_name", text(stdMapValue(arg.extraParam, "file_name"))},
            {"password", text(arg.password)}};
}

/// Answers with whatever the service replied, as valid UTF-8.
template <class Arg, class Result>
class DecompressorOperation : public Operation<Arg, Result>
{
    bool parseResponseData(int state, const QByteArray& body) final
    {
        if (isResultStateOk(state) || state == ResultState::NetworkError)
            this->result.jsonValue = text(bytesBeforeNul(body)).toStdString();
        return true;
    }
};

} // namespace

class KDecompressPreview final : public DecompressorOperation<DecompressPreviewArg, DecompressPreviewResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.decompressPreview";
        useDecompressor(request, HttpMethod::Post, "/preview_directory");
        JsonObject body = archiveJson(arg);
        body["status"] = text(stdMapValue(arg.extraParam, "status"));
        setJsonBody(request, body);
    }
};
NUBEO_DEFINE_CREATOR(KDecompressPreview)

class KDecompressTask final : public DecompressorOperation<DecompressTaskArg, DecompressTaskResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.decompressTask";
        useDecompressor(request, HttpMethod::Post, "/async_tasks/create");
        JsonObject body = archiveJson(arg);
        body["target_group_id"] = text(arg.targetGroupId);
        body["target_parent_id"] = text(arg.targetParentId);
        body["expected_files"] = jsonArray(arg.fileList);
        setJsonBody(request, body);
    }
};
NUBEO_DEFINE_CREATOR(KDecompressTask)

class KDecompressResult final : public DecompressorOperation<DecompressResultArg, DecompressResulResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.decompressResult";
        useDecompressor(request, HttpMethod::Get, fillPath("/async_tasks/%1/query", arg.taskId));
        request.part.query = fillQuery("group_id=%1&file_id=%2", arg.groupId, arg.fileId);
    }
};
NUBEO_DEFINE_CREATOR(KDecompressResult)

} // namespace quarn::nubeo
