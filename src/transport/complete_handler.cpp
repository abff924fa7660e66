#include "transport/complete_handler.h"

#include "core/support/json.h"
#include "core/support/objects.h"
#include "transport/reply_info.h"
#include "transport/usage_reports.h"

namespace quarn::nubeo {

void KHttpCompleteHandler::dispatchReply(int engineError, HttpHeaderMap replyInfo, const QByteArray& body)
{
    QString result;
    QString message;
    if (replyTypeOf(replyInfo) == ReplyType::HttpError)
        parseResultAndMsg(body, result, message);
    replyInfo.insert(ReplyInfo::Result, result);
    replyInfo.insert(ReplyInfo::Message, message);

    reportNubeoRpcResult(engineError, replyInfo, bizSource);
    onReply(std::move(task), engineError, replyInfo, body);
}

KNubeoRpcHandler::KNubeoRpcHandler(TaskPtr task, HttpCompleteCallback completeFunc)
    : KHttpCompleteHandler(std::move(task)), completeFunc(std::move(completeFunc))
{}

void KNubeoRpcHandler::finish(std::unique_ptr<KNubeoRpcHandler> handler, int engineError, HttpHeaderMap replyInfo,
                              const QByteArray& body)
{
    handler->dispatchReply(engineError, std::move(replyInfo), body);
    deleteThroughEventLoop(std::move(handler));
}

void KNubeoRpcHandler::onReply(TaskPtr answered, int engineError, const HttpHeaderMap& replyInfo,
                               const QByteArray& body)
{
    if (completeFunc)
        completeFunc(std::move(answered), engineError, replyInfo, body, sentHeaders);
}

} // namespace quarn::nubeo
