#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/folder_smart_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

template <class Arg, class Result>
using SmartFolderOperation = JsonOperation<Arg, Result, ReplyText::UnlessMalformed>;

void useSmartFolderService(KNubeoapiHttpRequest& request)
{
    request.authType = AuthKind::Account;
    request.contentType = ContentType::Json;
    request.part.host = KNubeoApiBase::getDomainById(Domain::RanvaApiSpec);
}

void parseFolder(const QJsonValue& folder, FileInfo& out)
{
    parseFileInfoJson(folder.toObject(), out);
}

} // namespace

class KCreateSmartFolder final : public SmartFolderOperation<CreateSmartFolderArg, CreateSmartFolderResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.createSmartFolder";
        request.method = HttpMethod::Post;
        useSmartFolderService(request);
        request.part.path = "/office/v5/coop/ai/folders/create";
        JsonObject body;
        insertUnlessEmpty(body, "folder_id", arg.folderID);
        if (!arg.subPathList.empty())
            body["sub_path"] = jsonArray(arg.subPathList);
        setJsonBody(request, body, JsonLayout::Compact);
    }

    bool readReply(const QJsonObject& reply) override
    {
        const QJsonValue data = reply["data"];
        parseFolder(data["folder_info"], result.folderInfo);
        readJsonList(data, "sub_path", result.subPathInfo, parseFolder);
        return data.isObject();
    }
};
NUBEO_DEFINE_CREATOR(KCreateSmartFolder)

class KGetSmartFolderInfo final : public SmartFolderOperation<GetSmartFolderInfoArg, GetSmartFolderInfoResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.getSmartFolderInfo";
        request.method = HttpMethod::Get;
        useSmartFolderService(request);
        request.part.path = "/office/v5/coop/ai/folders/original";
    }

    bool readReply(const QJsonObject& reply) override
    {
        const QJsonValue data = reply["data"];
        readJsonBool(data, "actived", result.actived);
        readJsonBool(data, "smart_folder", result.smartFolder);
        readJsonBool(data, "exist", result.exist);
        readJsonBool(data, "virtual_top_deleted", result.virtualTopDeleted);
        parseFolder(data["folder"], result.fileInfo);
        return data.isObject();
    }
};
NUBEO_DEFINE_CREATOR(KGetSmartFolderInfo)

class KDeleteSmartFolder final : public SmartFolderOperation<DeleteSmartFolderArg, DeleteSmartFolderResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.deleteSmartFolder";
        request.method = HttpMethod::Post;
        useSmartFolderService(request);
        request.part.path = "/office/v5/coop/ai/folders/virtual_top/delete";
    }

    bool readReply(const QJsonObject& /*reply*/) override { return true; }
};
NUBEO_DEFINE_CREATOR(KDeleteSmartFolder)

class KBatchCheckSmartFolder final : public SmartFolderOperation<BatchCheckSmartFolderArg, BatchCheckSmartFolderResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.batchCheckSmartFolder";
        request.method = HttpMethod::Get;
        useSmartFolderService(request);
        request.part.path = "/office/v5/coop/ai/folders/batch_check";
        std::vector<std::string> ids;
        std::transform(arg.folderIDList.begin(), arg.folderIDList.end(), std::back_inserter(ids), percentEncode);
        request.part.query = fillQuery("folder_ids=%1", ids);
    }

    bool readReply(const QJsonObject& reply) override
    {
        const QJsonValue data = reply["data"];
        readJsonList(data, "smart_folder_ids", result.smartFolderIDList, readStringOrEmpty);
        return data.isObject();
    }
};
NUBEO_DEFINE_CREATOR(KBatchCheckSmartFolder)

} // namespace quarn::nubeo
