#include "ops/common/operation.h"

#include <nubeoapi/records/clouddoc_transfer_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

/// The service hands the target out, and the caller passes it on.
void buildLeg(KNubeoapiHttpRequest& request, const UrlData& target, const std::string& data)
{
    request.part.host = text(target.host);
    request.part.path = text(target.api);
    request.part.query = text(target.params);
    request.part.body = QByteArray::fromStdString(data);
}

template <class Arg>
void buildDataLeg(KNubeoapiHttpRequest& request, HttpMethod method, const Arg& arg)
{
    request.method = method;
    request.contentType = text(arg.contentType);
    request.keepsEmptyBody = true; // Or an empty file would be stored as the text of its URL.
    buildLeg(request, arg.urlData, arg.data);
}

HttpMethod putOrPost(const std::string& operateType)
{
    return operateType == "put" ? HttpMethod::Put : HttpMethod::Post;
}

} // namespace

/// Has no request key but the caller's.
class KRequestDownload final : public DirectJsonOperation<RequestDownloadArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.method = HttpMethod::Get;
        request.useSmartNetwork = stdMapValue(arg.extraParam, "useSmartNetwork") == "1";
        buildLeg(request, arg.urlData, arg.urlData.postdata);
        if (stdMapValue(arg.extraParam, "downloadForOpen") == "1")
            request.part.headers["X-Zvo-Scene"] = "drive:file:open_locally";
    }

    bool parseResponseData(int /*state*/, const QByteArray& body) override
    {
        result.jsonValue = body.toStdString(); // A file, so it does not end at a zero byte.
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KRequestDownload)

class KRequestUpload final : public DirectJsonOperation<RequestUploadArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = text(arg.requestKey);
        buildDataLeg(request, putOrPost(arg.operateType), arg);
        if (request.method == HttpMethod::Put)
            request.authType = AuthKind::Account;
    }
};
NUBEO_DEFINE_CREATOR(KRequestUpload)

class KCommit2Server final : public DirectJsonOperation<Commit2ServerArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = arg.bV5 ? "nubeoapi.clouddoc.commit2ServerV5" : "nubeoapi.clouddoc.commit2Server";
        request.method = putOrPost(arg.operateType);
        request.authType = arg.bV5 ? AuthKind::Account : AuthKind::QuarnSid;
        request.contentType = text(arg.contentType);
        buildLeg(request, arg.urlData, arg.commitData);
        stdMapToVariantMap(request.part.headers, arg.zvoHeader);
    }
};
NUBEO_DEFINE_CREATOR(KCommit2Server)

class KRequestUploadBlock final : public DirectJsonOperation<RequestUploadBlockArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.requestUploadBlock";
        request.authType = AuthKind::Account;
        buildDataLeg(request, putOrPost(arg.operateType), arg);
    }
};
NUBEO_DEFINE_CREATOR(KRequestUploadBlock)

class KRequestUploadBlock2Store final : public DirectJsonOperation<RequestUploadBlock2StoreArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.requestUploadBlock2Store";
        request.authType = AuthKind::Account;
        buildDataLeg(request, HttpMethod::Post, arg);
        stdMapToVariantMap(request.part.headers, arg.headers);
    }
};
NUBEO_DEFINE_CREATOR(KRequestUploadBlock2Store)

class KDeleteBlockUpdate final : public DirectJsonOperation<DeleteBlockUpdateArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.deleteBlockUpdate";
        request.authType = AuthKind::Account;
        buildDataLeg(request, HttpMethod::Delete, arg);
    }
};
NUBEO_DEFINE_CREATOR(KDeleteBlockUpdate)

class KRequestRapidPolicy final : public DirectJsonOperation<RequestRapidPolicyArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.requestRapidPolicy";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/files/upload/rapid/policy";
    }
};
NUBEO_DEFINE_CREATOR(KRequestRapidPolicy)

class KRequestRapidUpload final : public DirectJsonOperation<RequestRapidUploadArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.requestRapidUpload";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/files/rapidupload";
        request.part.query = fillQuery("size=%1", arg.fileSize);
        addQueryUnlessEmpty(request, "md5=%1", arg.strMd5);
        addQueryUnlessEmpty(request, "sha1=%1", arg.strSha1);
        addQueryUnlessEmpty(request, "sha256=%1", arg.strSha256);
    }
};
NUBEO_DEFINE_CREATOR(KRequestRapidUpload)

class KRequestUploadMetadata final : public DirectJsonOperation<RequestUploadMetadataArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.requestUploadMetadata";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/files/upload/metadata/%1", arg.uploadId);
    }
};
NUBEO_DEFINE_CREATOR(KRequestUploadMetadata)

} // namespace quarn::nubeo
