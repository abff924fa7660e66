#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/file_paths_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

void parsePathFolder(const QJsonValue& json, FilesPathInfo& out)
{
    readJsonStdString(json, "folder_name", out.folderName);
    readJsonStdString(json, "folder_id", out.folderId);
}

void parseFullPathFailure(const QJsonValue& json, GetFilesFullPathFailInfo& out)
{
    readJsonStdString(json, "fileid", out.fileId);
    readJsonStdString(json, "result", out.result);
    readJsonStdString(json, "msg", out.msg);
}

void parseFullPath(const QJsonValue& json, GetFilesFullPathInfo& out)
{
    readJsonStdString(json, "fileid", out.fileId);
    readJsonStdString(json, "path", out.path);
    readJsonStdString(json, "cropid", out.cropId);
    readJsonStdString(json, "ftype", out.ftype);
    readJsonStdString(json, "file_src_type", out.fileSrcType);
    parsePersonJson(json["link_creator"], out.linkCreator);

    const QJsonValue device = json["device_info"];
    readJsonStdString(device, "fileid", out.deviceInfo.fileId);
    readJsonStdString(device, "deviceid", out.deviceInfo.deviceId);
    readJsonStdString(device, "name", out.deviceInfo.name);
    readJsonStdString(device, "detail", out.deviceInfo.detail);
    readJsonStdString(device, "mtime", out.deviceInfo.mtime);
    readJsonStdString(device, "type", out.deviceInfo.type);
    readJsonBool(device, "self", out.deviceInfo.bSelf);
}

} // namespace

class KGetFilePathList final
    : public JsonOperation<GetFilePathListArg, GetFilePathListResult, ReplyText::UnlessMalformed>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getFilePathList";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/groups/%1/files/%2/path", arg.groupId, arg.fileId);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "group_name", result.groupName);
        readJsonList(reply, "path", result.pathList, parsePathFolder);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetFilePathList)

class KGetFilePathListV5 final : public DirectJsonOperation<GetFilePathListV5Arg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getFilePathListV5";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/groups/%1/files/%2/path", arg.groupId, arg.fileId);
    }
};
NUBEO_DEFINE_CREATOR(KGetFilePathListV5)

class KGetFilesFullPath final
    : public JsonOperation<GetFilesFullPathArg, GetFilesFullPathResult, ReplyText::UnlessMalformed>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getFilesFullPath";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/files/fullpath";
        request.part.query = fillQuery("serialnum=%1&fileids=%2", arg.deviceId, arg.fileIds);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonList(reply, "faillist", result.failList, parseFullPathFailure);
        readJsonList(reply, "info", result.infoList, parseFullPath);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetFilesFullPath)

class KGetFilesFullPathV6 final : public DirectJsonOperation<GetFilesFullPathV6Arg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getFilesFullPathV6";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v6/files/fullpath";
        request.part.query = fillQuery("fileids=%1", arg.fileIds);
    }
};
NUBEO_DEFINE_CREATOR(KGetFilesFullPathV6)

/// Goes to the bare base URL.
class KGetOutFiles final : public UnreadReplyOperation<GetOutFilesArg, GetOutFilesResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getOutFiles";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
    }
};
NUBEO_DEFINE_CREATOR(KGetOutFiles)

/// Has no endpoint, so it ends with an engine error.
class KGetRecentFiles final : public UnreadReplyOperation<GetRecentFilesArg, GetRecentFilesResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getRecentFiles";
        request.method = HttpMethod::Get;
    }
};
NUBEO_DEFINE_CREATOR(KGetRecentFiles)

class KRemoveRecentFileRecord final
    : public UnreadReplyOperation<RemoveRecentFileRecordArg, RemoveRecentFileRecordResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.removeRecentFileRecord";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v3/roaming/batch/destory"; // The service spells it this way.
        setJsonBody(request, {{"fileIds", jsonArray(arg.fileIds, wrappedId)}});
    }
};
NUBEO_DEFINE_CREATOR(KRemoveRecentFileRecord)

} // namespace quarn::nubeo
