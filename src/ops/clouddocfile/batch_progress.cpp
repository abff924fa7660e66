#include "ops/common/operation.h"

#include <nubeoapi/records/batch_progress_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

class KQueryBatchFileOpProgress final
    : public JsonOperation<QueryBatchFileOpProgressArg, QueryBatchFileOpProgressResult, ReplyText::Never,
                           OnFailure::ParseError>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.queryBatchFileOpProgress";
        request.method = HttpMethod::Get;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = fillPath("/api/v3/groups/%1/files/batch/progress", arg.groupId);
        request.part.query = fillQuery("taskid=%1", arg.taskId);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readJsonBool(reply, "done", result.done);
        readJsonInt32(reply, "progress", result.progress);
        readJsonStdString(reply, "fileids", result.fileId);
        readJsonTextList(reply, "fileids", result.fileIdList);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KQueryBatchFileOpProgress)

class KQueryBatchFileOpProgressV5 final
    : public JsonOperation<QueryBatchFileOpProgressV5Arg, QueryBatchFileOpProgressV5Result, ReplyText::Never,
                           OnFailure::ParseError>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.queryBatchFileOpProgressV5";
        request.method = HttpMethod::Get;
        request.contentType = ContentType::Json;
        request.part.host = getDomainById(Domain::Drive);
        request.part.path = "/api/v5/files/batch/task/progress";
        request.part.query = fillQuery("taskid=%1&taskuuid=%2", arg.taskId, arg.taskUuid);
    }

    bool readReply(const QJsonObject& reply) override
    {
        if (jsonStdString(reply, "result") != "ok")
            return false;

        QJsonObject failure; // The task's own outcome comes as JSON inside a string.
        parseJsonObject(failure, reply["err_msg"].toString().toUtf8());
        readJsonStdString(failure, "result", result.resultMsg.resultMsg);
        readJsonStdString(failure, "msg", result.resultMsg.errMsg);

        readJsonStdString(reply, "status", result.status);
        readJsonInt32(reply, "total", result.total);
        readJsonInt32(reply, "finish", result.finish);
        readJsonInt64(reply, "start_time", result.startTime);
        readJsonInt64(reply, "last_update_time", result.lastUpdateTime);
        result.estimatedTimeLeft = reply["estimated_time_left"].toVariant().toLongLong(); // May be negative.
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KQueryBatchFileOpProgressV5)

} // namespace quarn::nubeo
