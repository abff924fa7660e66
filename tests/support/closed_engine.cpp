#include "closed_engine.h"

#include "closed_request.h"
#include "net/engine.h"
#include "standin/host.h"

#include <QJsonObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <mutex>
#include <vector>

namespace test::closed {
namespace {

constexpr int noAnswer = -1;

std::atomic<int> nextAnswer{noAnswer};

/// Valid while the handler runs, as the interface asks.
struct Reply final : INetworkReply
{
    Reply(INetworkRequest* request, quint64 id, int engineError) : sent(request), number(id), engineError(engineError)
    {}

    HttpHeaderMap headers() const override { return {}; }
    void reserved1() override { notePlaceholderCall("reply slot 1"); }
    int error() const override { return engineError; }
    int networkError() const override { return 0; }
    int httpStatusCode() const override { return 0; }
    void reserved5() override { notePlaceholderCall("reply slot 5"); }
    QByteArray body() const override { return {}; }
    void reserved7() override { notePlaceholderCall("reply slot 7"); }
    void reserved8() override { notePlaceholderCall("reply slot 8"); }
    quint64 id() const override { return number; }
    INetworkRequest* request() const override { return sent; }
    qint64 elapsed() const override { return 0; }
    QHostAddress peerAddress() const override { return {}; }

    INetworkRequest* const sent;
    const quint64 number;
    const int engineError;
};

class Engine final : public INetworkManager
{
public:
    Engine()
    {
        reporter.moveToThread(&thread);
        thread.start();
    }

private:
    void setMaxRequestConnections(int /*count*/) override {}
    void setMaxHostConnections(int /*count*/) override {}
    bool abort(const quint64& /*id*/) override { return false; } // Too late: the reply comes all the same.
    void setProxy(const QNetworkProxy& /*proxy*/) override {}
    QNetworkProxy proxy() const override { return {}; }

    void setFinishedCallback(const NetworkReplyHandler& value) override
    {
        const std::lock_guard lock(mutex);
        handler = value;
    }

    void setFinishedHandler(QObject* context, NetworkReplyHandler value) override
    {
        setFinishedCallback([context = QPointer(context), value = std::move(value)](INetworkReply* reply) {
            if (context && value)
                value(reply);
        });
    }

    INetworkRequest* createRequest(const QUrl& url, HttpMethod method, const QString& requestKey) override
    {
        void* request = newRequest(url, static_cast<int>(method), requestKey);
        const std::lock_guard lock(mutex);
        requests.push_back(request);
        return static_cast<INetworkRequest*>(request);
    }

    INetworkRequest* createRequestFromText(const QString& url, HttpMethod method, const QString& requestKey) override
    {
        return createRequest(QUrl(url), method, requestKey);
    }

    quint64 send(INetworkRequest* request) override
    {
        const int error = nextAnswer.exchange(noAnswer);
        if (!request || error == noAnswer)
            return 0;
        const quint64 id = ++lastId;
        QMetaObject::invokeMethod(
            &reporter, [this, request, id, error] { report(request, id, error); }, Qt::QueuedConnection);
        return id;
    }

    void report(INetworkRequest* request, quint64 id, int error)
    {
        std::unique_lock lock(mutex);
        const NetworkReplyHandler current = handler;
        lock.unlock();
        Reply reply(request, id, error);
        if (current)
            current(&reply);
    }

    void release() override
    {
        thread.quit();
        thread.wait();
        for (void* request : requests)
            deleteRequest(request);
        delete this;
    }

    std::mutex mutex; ///< Guards the handler and the requests.
    NetworkReplyHandler handler;
    std::vector<void*> requests; ///< All that it made. Those that it sent stay its own as well.
    std::atomic<quint64> lastId{0};
    QThread thread; ///< Where the replies are reported.
    QObject reporter;
};

} // namespace

void install(bool asSecondToo)
{
    QJsonObject modules{{"quorlan", CLOSED_ENGINE_FILE}};
    if (asSecondToo)
        modules.insert("quorlan2", CLOSED_ENGINE_FILE);
    standin::updateProfile({{"pluginModules", modules}});
}

void answerNextSend(int engineError)
{
    nextAnswer = engineError;
}

} // namespace test::closed

extern "C" Q_DECL_EXPORT CreateNetworkManagerFunction createNetworkManager, createNetwork2Manager;

void createNetworkManager(const QString&, const QString&, const QString&, const QString&, INetworkManager** out)
{
    *out = new test::closed::Engine;
}

void createNetwork2Manager(const QString&, const QString&, const QString&, const QString&, INetworkManager** out)
{
    *out = new test::closed::Engine;
}
