#pragma once

#include "scheduler.h"

#include <QPointer>

#include <thread>
#include <unordered_set>

namespace quorlan {

/// An HTTP engine on libcurl. Its one thread begins with the first request.
class Engine final : public INetworkManager
{
public:
    Engine();

    void setMaxRequestConnections(int count) override;
    void setMaxHostConnections(int count) override;
    void setFinishedCallback(const NetworkReplyHandler& replyHandler) override;
    void setFinishedHandler(QObject* context, NetworkReplyHandler replyHandler) override;
    INetworkRequest* createRequest(const QUrl& url, HttpMethod method, const QString& requestKey) override;
    INetworkRequest* createRequestFromText(const QString& url, HttpMethod method, const QString& requestKey) override;
    quint64 send(INetworkRequest* request) override;
    bool abort(const quint64& id) override;
    void setProxy(const QNetworkProxy& proxy) override;
    QNetworkProxy proxy() const override;
    void release() override;

private:
    ~Engine();

    bool startThread();
    void run();
    void wakeUp();

    /// False when the order is to end.
    bool takeOrders(Scheduler& scheduler);
    void report(Transfer& transfer);

    const TransferPolicy policy;
    const int descriptorBudget;
    const int doorbell; ///< An eventfd that tells the thread of new orders.
    RequestStore unsent;

    mutable std::mutex mutex; ///< Guards all below.
    std::shared_ptr<const NetworkReplyHandler> handler;
    QNetworkProxy currentProxy;
    ConnectionLimits limits;
    quint64 lastId = 0;
    std::unordered_set<quint64> unanswered;
    std::vector<std::unique_ptr<Transfer>> toStart;
    std::vector<quint64> toAbort;
    bool doorbellRung = false;
    bool ending = false;

    /// Not a QThread: that one's wait() returns before the thread-local data is destroyed, and OpenSSL's must be gone
    /// before the process exits.
    std::thread thread;
};

} // namespace quorlan
