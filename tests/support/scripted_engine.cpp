/*
 * Plays two network engines whose sends end as a script says, without using the network. The
 * exported functions at the end create them, while a test sets the outcomes with play() and reads
 * what was sent with attempts(). A send records the request and takes the next outcome; unless
 * that is a refusal or silence, it queues a reply, which the engine's own thread passes to the
 * finished handler. Both engines share the script and the record, so outcomes are used up in the
 * order of the sends, whichever engine makes them.
 */
#include "scripted_engine.h"

#include "quorlan/request.h"
#include "standin/host.h"

#include <QThread>

#include <atomic>
#include <deque>
#include <future>

namespace test::scripted {
namespace {

std::mutex scriptMutex;
std::deque<Outcome> upcoming;
std::vector<Attempt> attempted;
std::atomic<int> engineCount{0};

Outcome outcomeOf(Attempt attempt)
{
    // Recording and taking happen under one lock, so the nth attempt gets the nth outcome. With
    // the script used up, the default outcome applies: no error, reported soon.
    const std::lock_guard lock(scriptMutex);
    attempted.push_back(std::move(attempt));
    if (upcoming.empty())
        return {};
    const Outcome next = upcoming.front();
    upcoming.pop_front();
    return next;
}

struct Reply final : INetworkReply
{
    HttpHeaderMap headers() const override { return {}; }
    int error() const override { return errorCode; }
    int networkError() const override { return 0; }
    // An engine error means that no HTTP answer came, so the status is 0.
    int httpStatusCode() const override { return errorCode == EngineError::None ? 200 : 0; }
    QByteArray body() const override { return sent->url().path().toUtf8(); }
    quint64 id() const override { return number; }
    INetworkRequest* request() const override { return sent.get(); }
    qint64 elapsed() const override { return 0; }
    QHostAddress peerAddress() const override { return {}; }

    // The reply owns its request, so request() is valid for as long as the reply is.
    std::unique_ptr<quorlan::Request> sent;
    quint64 number = 0;
    int errorCode = EngineError::None;
    std::promise<void> reported;
};

class ScriptedEngine final : public INetworkManager
{
public:
    explicit ScriptedEngine(Engine which) : which(which)
    {
        ++engineCount;
        // Calls queued to the reporter run on this thread. The move is made by the thread that
        // created the object, as Qt demands.
        reporter.moveToThread(&thread);
        thread.start();
    }

private:
    void setMaxRequestConnections(int /*count*/) override {}
    void setMaxHostConnections(int /*count*/) override {}
    // The context is ignored: the handler runs on the engine's thread, not on that of the context.
    void setFinishedHandler(QObject* /*context*/, NetworkReplyHandler value) override { setFinishedCallback(value); }
    bool abort(const quint64& /*id*/) override { return false; } // Too late: the reply comes all the same.
    void setProxy(const QNetworkProxy& value) override { currentProxy = value; }
    QNetworkProxy proxy() const override { return currentProxy; }

    void setFinishedCallback(const NetworkReplyHandler& value) override
    {
        const std::lock_guard lock(handlerMutex);
        handler = value;
    }

    INetworkRequest* createRequest(const QUrl& url, HttpMethod method, const QString& requestKey) override
    {
        // The store keeps the request until send() takes it out.
        quorlan::Request* request = unsent.create();
        request->target = url;
        request->method = method;
        request->key = requestKey;
        return request;
    }

    INetworkRequest* createRequestFromText(const QString& url, HttpMethod method, const QString& requestKey) override
    {
        return createRequest(url, method, requestKey);
    }

    quint64 send(INetworkRequest* request) override
    {
        // The cast holds only for requests made by createRequest().
        auto& own = static_cast<quorlan::Request&>(*request);
        const Outcome outcome = outcomeOf({which, own.target, own.headers, own.body ? own.body->data : QByteArray(),
                                           own.httpVersion, own.resolveEntry, currentProxy});
        // A refused request stays in the store, as it has not been taken yet.
        if (outcome.timing == Outcome::Refused)
            return 0;

        const auto reply = std::make_shared<Reply>();
        reply->sent = own.store->take(&own);
        // The first id is 1, which leaves 0 to mean a refusal.
        reply->number = ++lastId;
        reply->errorCode = outcome.error;
        const std::future<void> reported = reply->reported.get_future();
        // The queued call shares the reply and keeps it alive until the report is done. With Never
        // nothing is queued, and reply and request end with this function.
        if (outcome.timing != Outcome::Never)
            QMetaObject::invokeMethod(
                &reporter, [this, reply] { report(*reply); }, Qt::QueuedConnection);
        // A handler that rightly waits for the id cannot return before this does, hence the limit.
        if (outcome.timing == Outcome::BeforeSendReturns)
            reported.wait_for(std::chrono::milliseconds(50));
        return reply->number;
    }

    void report(Reply& reply)
    {
        // The handler is copied and called without the lock, so it may set another handler without
        // locking itself out.
        std::unique_lock lock(handlerMutex);
        const NetworkReplyHandler current = handler;
        lock.unlock();
        if (current)
            current(&reply);
        // Set after the handler has returned, so a send() that waits for the report also waits for
        // the handler, up to its limit.
        reply.reported.set_value();
    }

    void release() override
    {
        // The thread must have ended before the delete, as a QThread may not be destroyed while it
        // runs. The wait also lets a report in progress finish.
        thread.quit();
        thread.wait();
        delete this;
        --engineCount;
    }

    const Engine which;
    quorlan::RequestStore unsent;
    QNetworkProxy currentProxy;
    std::atomic<quint64> lastId{0};
    std::mutex handlerMutex;
    NetworkReplyHandler handler;
    QThread thread;
    QObject reporter;
};

} // namespace

void install()
{
    standin::updateProfile(
        {{"pluginModules", QJsonObject{{"quorlan", SCRIPTED_ENGINE_FILE}, {"quorlan2", SCRIPTED_ENGINE_FILE}}}});
}

void play(std::initializer_list<Outcome> outcomes)
{
    const std::lock_guard lock(scriptMutex);
    upcoming = outcomes;
    // Clearing the record here keeps attempts() in step with the new script.
    attempted.clear();
}

std::vector<Attempt> attempts()
{
    const std::lock_guard lock(scriptMutex);
    return attempted;
}

int liveEngines()
{
    return engineCount;
}

} // namespace test::scripted

// Declares both functions through their function type. The definitions below take over the C
// linkage, so the names stay plain for a lookup by name.
extern "C" Q_DECL_EXPORT CreateNetworkManagerFunction createNetworkManager, createNetwork2Manager;

void createNetworkManager(const QString&, const QString&, const QString&, const QString&, INetworkManager** out)
{
    *out = new test::scripted::ScriptedEngine(test::scripted::Engine::First);
}

void createNetwork2Manager(const QString&, const QString&, const QString&, const QString&, INetworkManager** out)
{
    *out = new test::scripted::ScriptedEngine(test::scripted::Engine::Second);
}
