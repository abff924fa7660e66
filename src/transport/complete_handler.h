#pragma once

#include "core/support/http_request.h"
#include "core/support/task_context.h"

#include <QObject>

#include <optional>

namespace quarn::nubeo {

/// The reply function of a call. It completes the task.
using HttpCompleteCallback = std::function<void(TaskPtr task, int engineError, const HttpHeaderMap& replyInfo,
                                                const QByteArray& body, const HttpHeaderMap& requestHeaders)>;

/// Holds a call while its request is under way. Destroying it ends the call without an answer.
class KHttpCompleteHandler : public QObject
{
    Q_OBJECT

public:
    const KNubeoapiTaskContext* taskContext() const { return task.get(); }
    void setBizSource(const QString& source) { bizSource = source; }

    /// Adds the "result" and "msg" of an error body to the information, reports the reply, and passes it on.
    void dispatchReply(int engineError, HttpHeaderMap replyInfo, const QByteArray& body);

protected:
    explicit KHttpCompleteHandler(TaskPtr task) : task(std::move(task)) {}

    virtual void onReply(TaskPtr answered, int engineError, const HttpHeaderMap& replyInfo, const QByteArray& body) = 0;

private:
    TaskPtr task;
    QString bizSource;
};

class KNubeoRpcHandler final : public KHttpCompleteHandler
{
public:
    KNubeoRpcHandler(TaskPtr task, HttpCompleteCallback completeFunc);

    /// Dispatches the handler's one reply and has its own thread delete it.
    static void finish(std::unique_ptr<KNubeoRpcHandler> handler, int engineError, HttpHeaderMap replyInfo,
                       const QByteArray& body);

    HttpHeaderMap sentHeaders;

    /// The request with the body as sent, kept when it asked for an HTTP version and so may be sent again.
    std::optional<KNubeoapiHttpRequest> keptRequest;

private:
    void onReply(TaskPtr answered, int engineError, const HttpHeaderMap& replyInfo, const QByteArray& body) override;

    const HttpCompleteCallback completeFunc;
};

} // namespace quarn::nubeo
