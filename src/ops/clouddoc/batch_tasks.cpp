#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/clouddoc_batch_tasks_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

class KBatchOpV5 final : public JsonOperation<BatchOpV5Arg, BatchOpV5Result, ReplyText::Never, OnFailure::ParseError>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.batchOpV5";
        request.method = HttpMethod::Post;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v5/files/batch/task/%1", arg.method);

        QJsonObject option;
        parseJsonObject(option, QByteArray::fromStdString(stdMapValue(arg.extraParam, "option")));
        JsonObject body{{"groupid", signedId(arg.groupId)},
                        {"parentid", signedId(arg.parentId)},
                        {"fileids", jsonArray(arg.fileIds, signedId)},
                        {"decrypt", arg.decrypt},
                        {"option", option.toVariantMap()},
                        {"on_name_conflict", text(stdMapValue(arg.extraParam, "on_name_conflict"))}};
        if (!arg.dstGroupId.empty())
            body["dst_groupid"] = signedId(arg.dstGroupId);
        if (!arg.dstParentId.empty())
            body["dst_parentid"] = signedId(arg.dstParentId);
        setJsonBody(request, body);
    }

    bool readReply(const QJsonObject& reply) override
    {
        fillResultMsgFromJson(reply, result.resultMsg);
        readJsonInt64(reply, "taskid", result.taskId);
        readJsonStdString(reply, "taskuuid", result.taskUuid);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KBatchOpV5)

class KBatchOpQuery final : public ReplyTextOperation<BatchOpQueryArg, BatchOpQueryResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.batchQuery";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/groups/%1/files/batch/progress", arg.groupId);
        request.part.query = fillQuery("taskid=%1", arg.taskId);
    }
};
NUBEO_DEFINE_CREATOR(KBatchOpQuery)

} // namespace quarn::nubeo
