#include "ops/clouddoc/fail_list.h"
#include "ops/common/operation.h"
#include "records/reply_parsers.h"

#include <nubeoapi/records/clouddoc_copy_move_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

enum class Action { Copy, Move };

template <class Arg>
void buildCopyOrMove(KNubeoapiHttpRequest& request, Action action, const Arg& arg,
                     const std::vector<std::string>& fileIds)
{
    request.method = HttpMethod::Post;
    request.part.host = KNubeoApiBase::getDomainById(Domain::Drive);
    request.part.path =
        fillPath("/api/v3/groups/%1/files/batch/%2", arg.groupId, action == Action::Copy ? "copy" : "move");

    JsonObject body{{"fileids", jsonArray(fileIds, unsignedId)}, {"target_parentid", unsignedId(arg.targetParentId)}};
    if (!arg.targetGroupId.empty())
        body["target_groupid"] = unsignedId(arg.targetGroupId);
    else if (action == Action::Copy)
        body["target_groupid"] = unsignedId(arg.groupId);
    setJsonBody(request, body);
}

template <class Result>
void readTask(const QJsonObject& reply, Result& out)
{
    fillResultMsgFromJson(reply, out.resultMsg);
    readJsonTextList(reply, "fileids", out.fileIds);
    readJsonStdString(reply, "taskid", out.taskId);
}

} // namespace

class KCopyTo final : public JsonOperation<CopyToArg, CopyToResult, ReplyText::Always>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.copyTo";
        buildCopyOrMove(request, Action::Copy, arg, {arg.id});
    }

    bool readReply(const QJsonObject& reply) override
    {
        readTask(reply, result);
        parseFailListEntryJson(reply, result.failListResult, text(arg.id));
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KCopyTo)

class KBatchCopyTo final : public JsonOperation<BatchCopyToArg, BatchCopyToResult, ReplyText::Always>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.batchCopyTo";
        buildCopyOrMove(request, Action::Copy, arg, arg.fileIds);
    }

    bool readReply(const QJsonObject& reply) override
    {
        readTask(reply, result);
        parseFailListJson(reply, result.failList);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KBatchCopyTo)

class KMoveTo final : public DirectJsonOperation<MoveToArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.moveTo";
        buildCopyOrMove(request, Action::Move, arg, {arg.id});
    }
};
NUBEO_DEFINE_CREATOR(KMoveTo)

class KBatchMoveTo final : public Operation<BatchMoveToArg, BatchMoveToResult>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.clouddoc.moveTo";
        buildCopyOrMove(request, Action::Move, arg, arg.fileIdList);
    }

    bool parseResponseData(int state, const QByteArray& body) override
    {
        if (stdMapValue(arg.extraParam, "useRawJson") == "true")
            result.extraParam["rawJson"] = body.toStdString();

        QJsonObject reply;
        if (!parseJsonObject(reply, body))
            return !isResultStateOk(state);
        if (isResultStateOk(state))
            readTask(reply, result);
        else
            parseLastFailListEntryJson(reply, result.resultMsg);
        return true;
    }
};
NUBEO_DEFINE_CREATOR(KBatchMoveTo)

} // namespace quarn::nubeo
