#pragma once

#include "smartnet/network_manager.h"
#include "transport/complete_handler.h"

#include <condition_variable>
#include <map>
#include <mutex>

namespace quarn::nubeo {

/// Gives a new engine request its HTTP version, headers, timeout and body.
void setUpEngineRequest(INetworkRequest& engineRequest, const KNubeoapiHttpRequest& request,
                        const HttpHeaderMap& headers, const QByteArray& body);

/// Sends requests through the network layer and brings each reply to the handler of its call.
class KNubeoapiHttpRequestMgr : public QObject
{
    Q_OBJECT

public:
    KNubeoapiHttpRequestMgr();

    /// Must not run inside one of this manager's replies.
    ~KNubeoapiHttpRequestMgr() override;

    INetworkRequest* createRequest(const QUrl& url, const KNubeoapiHttpRequest& request, const QString& requestKey);

    /// Takes the handler when the request is sent.
    bool asyncRequest(INetworkRequest* request, std::unique_ptr<KNubeoRpcHandler>& handler);

    /// Ends every pending call without an answer, and waits for the replies that other threads are delivering.
    void shutDown();

    bool isInsideReply() const;

protected Q_SLOTS:
    void onNetworkFinished(INetworkReply* reply);

private:
    using HandlerPtr = std::unique_ptr<KNubeoRpcHandler>;

    HandlerPtr beginReply(quint64 id);
    void handleReply(const INetworkReply& reply, HandlerPtr handler);
    void endReply();
    bool retryOrFallBack(const INetworkReply& reply, HandlerPtr& handler);
    bool resendRequest(HandlerPtr& handler, QVariantMap params, HttpVersion version, const QString& mark);
    bool sendLocked(INetworkRequest* request, HandlerPtr& handler);

    std::mutex pendingMutex; ///< Guards all below but the network manager.
    std::map<quint64, HandlerPtr> pendingRequests;
    bool stopped = false;
    bool stoppedInsideReply = false;
    int repliesInProgress = 0;
    std::condition_variable replyEnded;

    /// Last, so that the engines' threads have ended before the rest goes.
    const smartnet::NetworkManagerPtr networkManager;
};

} // namespace quarn::nubeo
