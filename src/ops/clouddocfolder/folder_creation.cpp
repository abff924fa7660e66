#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/folder_creation_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

class KCreateFolder final : public Operation<CreateFolderArg, CreateFolderResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Drive);
        JsonObject body{{"name", text(arg.name)}, {"parentid", wrappedId(arg.parentId)}};
        if (arg.supportV5) {
            request.requestKey = "nubeoapi.clouddoc.createFolderV5";
            request.authType = AuthKind::Account;
            request.part.path = "/api/v5/files/folder";
            body["groupid"] = wrappedId(arg.groupId);
        } else {
            request.requestKey = "nubeoapi.clouddoc.createFolder";
            request.part.path = fillPath("/api/v3/groups/%1/files", percentEncode(arg.groupId));
        }
        if (stdMapValue(arg.extraParam, "mustCreate") == "true")
            body["must_create"] = true;
        if (stdMapValue(arg.extraParam, "retrieveExistent") == "true")
            body["retrieve_existent"] = true;
        setJsonBody(request, body);
    }

    bool parseResponseData(int state, const QByteArray& body) override
    {
        if (!isResultStateOk(state)) {
            result.jsonValue = bytesBeforeNul(body);
            return true;
        }
        QJsonObject reply;
        if (!parseJsonObject(reply, body))
            return false;

        readJsonStdString(reply, "id", result.folderId);
        QString resultText;
        QString message;
        parseResultAndMsg(body, resultText, message);
        result.resultMsg = resultText.toStdString();
        result.errMsg = message.toStdString();
        if (arg.directJson)
            result.jsonValue = bytesBeforeNul(body);
        else
            parseFileInfoJson(reply, result.fileInfo);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KCreateFolder)

class KCreateCloudFolderByPath final
    : public JsonOperation<CreateCloudFolderByPathArg, CreateCloudFolderByPathResult, ReplyText::UnlessMalformed>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.createCloudFolderByPath";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/files/folder";
        JsonObject body{{"name", text(arg.folderName)},
                        {"retrieve_existent", "true"}, // A string here, unlike in createFolder.
                        {"groupid", wrappedId(arg.groupId)},
                        {"parentid", wrappedId(arg.parentId)}};
        if (!arg.parentPath.empty())
            body["parent_path"] = jsonArray(arg.parentPath);
        setJsonBody(request, body);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonStdString(reply, "result", result.result);
        readJsonStdString(reply, "id", result.folderId);
        readJsonStdString(reply, "groupid", result.groupId);
        readJsonStdString(reply, "parentid", result.parentId);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KCreateCloudFolderByPath)

class KGetCloudFolderInfo final
    : public JsonOperation<GetCloudFolderInfoArg, GetCloudFolderInfoResult, ReplyText::Never, OnFailure::ReadAnyway>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getCloudFolderInfo";
        request.method = HttpMethod::Get;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/files/path";
        request.part.query = fillQuery("groupid=%1&parentid=%2&path=%3", percentEncode(arg.groupId),
                                       percentEncode(arg.parentId), percentEncode(arg.path));
    }

    bool readReply(const QJsonObject& reply) override
    {
        parseFileInfoJson(reply, result.fileInfo);
        fillResultMsgFromJson(reply, result.resultMsg);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KGetCloudFolderInfo)

} // namespace quarn::nubeo
