/*
 * Accepts orders on any thread and carries them out on one of its own. send() and abort() queue
 * their order under the mutex and ring an eventfd; the event loop in run() answers with
 * takeOrders(), which empties the queues into the scheduler. Finished transfers come back through
 * report(). An id stays in `unanswered` until abort() or report() erases it, and whichever does so
 * first decides whether the handler hears of the request.
 */
#include "engine.h"

#include "standin/profile.h"

#include <QEventLoop>

#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace quorlan {
namespace {

constexpr int defaultOriginLimit = 64;
constexpr double defaultMaxReplyBytes = 256 * 1024 * 1024;
constexpr double largestReplyBytes = 1000 * 1024 * 1024; // A QByteArray must still be able to double.

TransferPolicy readPolicy()
{
    const double maxReplyBytes = standin::profileValue("maxReplyBytes").toDouble(defaultMaxReplyBytes);
    return {static_cast<qint64>(std::clamp(maxReplyBytes, 1.0, largestReplyBytes)), qgetenv("SSL_CERT_FILE")};
}

/// A quarter of the process's descriptors: there are two engines, and the host needs some too.
int readDescriptorBudget()
{
    constexpr rlim_t usualLimit = 1024;
    // These values stand if getrlimit() fails. A limit of 1024 gives 256 connections, a limit
    // below 4 gives 1, and an unlimited one gives 1024.
    rlimit limit{usualLimit, usualLimit};
    getrlimit(RLIMIT_NOFILE, &limit);
    return static_cast<int>(std::clamp<rlim_t>(limit.rlim_cur / 4, 1, usualLimit));
}

} // namespace

Engine::Engine()
    : policy(readPolicy()), descriptorBudget(readDescriptorBudget()),
      doorbell(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), limits{descriptorBudget, defaultOriginLimit}
{}

Engine::~Engine()
{
    // Without a handler, transfers that finish from here on are dropped silently. One that is
    // already running keeps its own reference, and join() waits for it. The doorbell is closed
    // last because the thread watches it until its end.
    setFinishedCallback({});
    std::unique_lock lock(mutex);
    ending = true;
    wakeUp();
    lock.unlock();
    if (thread.joinable())
        thread.join();
    close(doorbell);
}

void Engine::release()
{
    delete this;
}

void Engine::setMaxRequestConnections(int count)
{
    const std::lock_guard lock(mutex);
    // Zero or less restores the full budget. The thread is not woken for this; new limits reach
    // the scheduler with the next order.
    limits.total = count > 0 ? std::min(count, descriptorBudget) : descriptorBudget;
}

void Engine::setMaxHostConnections(int count)
{
    const std::lock_guard lock(mutex);
    limits.perOrigin = count > 0 ? count : defaultOriginLimit;
}

void Engine::setFinishedCallback(const NetworkReplyHandler& replyHandler)
{
    const std::lock_guard lock(mutex);
    // Shared, so that report() can call a handler without the mutex while another thread replaces
    // it.
    handler = replyHandler ? std::make_shared<NetworkReplyHandler>(replyHandler) : nullptr;
}

void Engine::setFinishedHandler(QObject* context, NetworkReplyHandler replyHandler)
{
    setFinishedCallback([context = QPointer(context), replyHandler = std::move(replyHandler)](INetworkReply* reply) {
        // Runs on the engine's thread, whatever thread `context` lives on. Once `context` is
        // destroyed, replies are dropped.
        if (context && replyHandler)
            replyHandler(reply);
    });
}

void Engine::setProxy(const QNetworkProxy& proxy)
{
    const std::lock_guard lock(mutex);
    currentProxy = proxy;
}

QNetworkProxy Engine::proxy() const
{
    const std::lock_guard lock(mutex);
    return currentProxy;
}

INetworkRequest* Engine::createRequest(const QUrl& url, HttpMethod method, const QString& requestKey)
{
    // The range leaves out None and Custom, which have no method name to send.
    if (method < HttpMethod::Head || method > HttpMethod::Delete || doorbell < 0)
        return nullptr;
    {
        // The library leaves a request that send() refuses with its engine, so this engine makes none that it could not
        // send.
        const std::lock_guard lock(mutex);
        if (!thread.joinable() && !startThread())
            return nullptr;
    }
    Request* request = unsent.create();
    request->target = url;
    request->method = method;
    request->key = requestKey;
    return request;
}

INetworkRequest* Engine::createRequestFromText(const QString& url, HttpMethod method, const QString& requestKey)
{
    return createRequest(QUrl(url), method, requestKey);
}

quint64 Engine::send(INetworkRequest* request)
{
    if (!request || doorbell < 0)
        return 0;
    const std::lock_guard lock(mutex);
    if (!thread.joinable() && !startThread())
        return 0;

    // The request may sit in another engine's store, so it is taken through its own `store`
    // pointer. That happens after the last refusal, since a return of 0 must leave the request
    // where it was.
    auto* own = static_cast<Request*>(request);
    // Counting starts at 1, because 0 means that nothing was sent.
    const quint64 id = ++lastId;
    toStart.push_back(std::make_unique<Transfer>(id, own->store->take(own), currentProxy, policy));
    unanswered.insert(id);
    wakeUp();
    return id;
}

bool Engine::abort(const quint64& id)
{
    const std::lock_guard lock(mutex);
    // Erased at once rather than when the thread gets to it: a transfer that finishes in between
    // finds its id gone and is not reported.
    if (unanswered.erase(id) == 0)
        return false;
    toAbort.push_back(id);
    wakeUp();
    return true;
}

void Engine::wakeUp()
{
    // Needs the mutex. Three orders in a row write to the eventfd once, until takeOrders() clears
    // the flag.
    if (!std::exchange(doorbellRung, true))
        eventfd_write(doorbell, 1);
}

bool Engine::startThread()
{
    try {
        thread = std::thread(&Engine::run, this);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void Engine::run()
{
    pthread_setname_np(pthread_self(), "quorlan");
    QEventLoop loop; // First, since it gives the thread its event dispatcher.
    Scheduler scheduler(descriptorBudget, [this](Transfer& transfer) { report(transfer); });
    QSocketNotifier orders(doorbell, QSocketNotifier::Read);
    QObject::connect(&orders, &QSocketNotifier::activated, [&] {
        if (!takeOrders(scheduler))
            loop.quit();
    });
    loop.exec();
}

bool Engine::takeOrders(Scheduler& scheduler)
{
    // Read before the flag is cleared. The other way round, this could swallow the ring of a newer
    // order while the flag stays set, and no later order would ring again.
    eventfd_t rings = 0;
    eventfd_read(doorbell, &rings);

    std::unique_lock lock(mutex);
    if (ending)
        return false;
    doorbellRung = false;
    auto starting = std::exchange(toStart, {});
    const auto aborting = std::exchange(toAbort, {});
    const ConnectionLimits currentLimits = limits;
    lock.unlock();

    scheduler.setLimits(currentLimits);
    // Added before the aborts are handled, since one batch can hold both orders for the same id.
    // Nothing starts until run() below, so such a transfer never opens a connection.
    for (auto& transfer : starting)
        scheduler.add(std::move(transfer));
    for (const quint64 id : aborting)
        scheduler.abort(id);
    scheduler.run();
    return true;
}

void Engine::report(Transfer& transfer)
{
    std::unique_lock lock(mutex);
    const auto replyHandler = unanswered.erase(transfer.id()) != 0 ? handler : nullptr;
    // The handler is called unlocked, so it may itself call send() or abort().
    lock.unlock();
    if (replyHandler)
        (*replyHandler)(&transfer);
}

} // namespace quorlan
