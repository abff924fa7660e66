#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/file_info_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

void addMetadataQuery(KNubeoapiHttpRequest& request, bool review, const StringMap& options)
{
    if (review)
        addQuery(request, "review=true");
    addQueryUnlessEmpty(request, "from=%1", stdMapValue(options, "from"));
    addQueryUnlessEmpty(request, "include=%1", stdMapValue(options, "include"));
    if (stdMapValue(options, "withLink") == "true")
        addQuery(request, "with_link=true");
    if (stdMapValue(options, "bGetCooperationFlag") == "true")
        addQuery(request, "check_collaboration=false");
}

} // namespace

class KGetInfo final : public JsonOperation<GetInfoArg, GetInfoResult, ReplyText::Always>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getInfo";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/groups/%1/files/%2", arg.groupId, arg.fileId);
    }

    bool readReply(const QJsonObject& reply) override
    {
        parseFileInfoJson(reply, result.fileInfo);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetInfo)

class KGetFileInfo final : public DirectJsonOperation<GetFileInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getFileInfo";
        request.method = HttpMethod::Get;
        request.part.host = text(arg.serverUrl);
        request.part.path = fillPath("/api/files/%1/metadata", arg.fileId);
    }
};
NUBEO_DEFINE_CREATOR(KGetFileInfo)

class KGetFileInfoV5 final : public DirectJsonOperation<GetFileInfoV5Arg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getFileInfoV5";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/files/%1/metadata", arg.fileId);
        addMetadataQuery(request, arg.bReview, arg.extraParam);
    }
};
NUBEO_DEFINE_CREATOR(KGetFileInfoV5)

class KGetFileInfoAndLinkInfoV3 final : public DirectJsonOperation<GetFileInfoAndLinkInfoV3Arg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getFileInfoAndLinkInfoV3";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::RanvaApi);
        request.part.path = fillPath("/api/v3/bff/share_layout/file/%1/meta", arg.fileId);
        addMetadataQuery(request, arg.bReview, arg.extraParam);
        addQuery(request, "link_with_clink=true");
        if (const auto check = arg.extraParam.find("bLinkCheckCollaboration"); check != arg.extraParam.end())
            addQuery(request, "link_check_collaboration=%1", check->second == "true");
    }
};
NUBEO_DEFINE_CREATOR(KGetFileInfoAndLinkInfoV3)

class KGetSecureFileInfo final : public DirectJsonOperation<GetSecureFileInfoArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getSecureFileInfo";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/groups/%1/files/%2/secure", arg.groupId, arg.fileId);
        request.part.query = fillQuery("group_id=%1&file_id=%2", arg.groupId, arg.fileId);
    }
};
NUBEO_DEFINE_CREATOR(KGetSecureFileInfo)

class KGetFileSecLabel final : public DirectJsonOperation<GetFileSecLabelArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getFileSecLabel";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Plus);
        request.part.path = fillPath("/drive/v1/user/groups/%1/files/%2/sec_label", arg.groupId, arg.fileId);
    }
};
NUBEO_DEFINE_CREATOR(KGetFileSecLabel)

class KGetFileCreator final : public DirectJsonOperation<GetFileCreatorArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getCloudFileCreator";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/files/%1/creator", arg.fileId);
    }
};
NUBEO_DEFINE_CREATOR(KGetFileCreator)

class KGetFileDownloadUrl final : public DirectJsonOperation<GetFileDownloadUrlArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getFileDownloadUrl";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/groups/%1/files/%2/download", arg.groupId, arg.fileId);
        request.part.query = fillQuery("support_checksums=%1", arg.supportChecksums);
        addQueryUnlessEmpty(request, "processon_type=%1", arg.processonType);
        addQueryIfPresent(request, "use_backup_store=%1", arg.extraParam, "useBackupStore");
    }
};
NUBEO_DEFINE_CREATOR(KGetFileDownloadUrl)

class KGetFileHandlePermission final : public JsonOperation<GetFileHandlePermissionArg, GetFileHandlePermissionResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getFileHandlePermission";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/files/%1/user_acl", arg.fileId);
        request.part.query = fillQuery("guest_userid=%1", arg.userId);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "result", result.result);
        const QJsonValue acl = reply["user_acl"];
        readJsonInt64(acl, "read", result.userAcl.isRead);
        readJsonInt64(acl, "new_empty", result.userAcl.newEmpty);
        readJsonInt64(acl, "upload", result.userAcl.upload);
        readJsonInt64(acl, "update", result.userAcl.update);
        readJsonInt64(acl, "rename", result.userAcl.rename);
        readJsonInt64(acl, "move", result.userAcl.move);
        readJsonInt64(acl, "copy", result.userAcl.copy);
        readJsonInt64(acl, "delete", result.userAcl.remove);
        readJsonInt64(acl, "share", result.userAcl.share);
        readJsonInt64(acl, "download", result.userAcl.download);
        readJsonInt64(acl, "history", result.userAcl.history);
        readJsonInt64(acl, "secret", result.userAcl.secret);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetFileHandlePermission)

class KPreCheckUploadFileName final : public DirectJsonOperation<PreCheckUploadFileNameArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.preCheckUploadFileName";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/files/upload/pre_check";
        request.part.query =
            fillQuery("file_name=%1&group_id=%2&parent_id=%3", arg.fileName, arg.groupId, arg.parentId);
    }
};
NUBEO_DEFINE_CREATOR(KPreCheckUploadFileName)

/// Goes to the bare base URL.
class KDeleteFile final : public UnreadReplyOperation<DeleteFileArg, DeleteFileResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.deleteFile";
        request.method = HttpMethod::Delete;
        request.part.host = getDomainById(Domain::Drive);
    }
};
NUBEO_DEFINE_CREATOR(KDeleteFile)

} // namespace quarn::nubeo
