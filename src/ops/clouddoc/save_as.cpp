#include "ops/clouddoc/fail_list.h"
#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/clouddoc_save_as_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

class KSaveAs final : public JsonOperation<SaveAsArg, SaveAsResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.saveAs";
        request.method = HttpMethod::Post;
        request.authType = AuthKind::Account;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/files/%1/save_as", arg.id);

        JsonObject body{{"fileid", unsignedId(arg.id)},
                        {"target_groupid", unsignedId(arg.targetGroupId.empty() ? arg.groupId : arg.targetGroupId)},
                        {"target_parentid", unsignedId(arg.targetParentId)},
                        {"fname", text(arg.targetFileName)},
                        {"duplicated_name_model", unsignedId(arg.duplicatedNameModel)}};
        if (!arg.fileVersion.empty())
            body["file_version"] = unsignedId(arg.fileVersion);
        setJsonBody(request, body);
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        parseFailListEntryJson(reply, result.failListResult, text(arg.fileId));
        parseFileInfoJson(reply, result.fileInfo);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KSaveAs)

class KBatchSaveAs final : public JsonOperation<BatchSaveAsArg, BatchSaveAsResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.batchSaveAs";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v6/files/save_as/batch";
        setJsonBody(request, {{"cid_list", text(arg.cidLists)},
                              {"sharefolder_cid", text(arg.sharefolderCid)},
                              {"target_groupid", unsignedId(arg.targetGroupId)},
                              {"target_parentid", unsignedId(arg.targetParentId)}});
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        result.taskId = stringOrEmpty(reply["task_id"]);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KBatchSaveAs)

} // namespace quarn::nubeo
