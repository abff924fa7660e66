/*
 * Presents two network engines as one manager, with request ids of its own. A request goes to the
 * second engine if its URL is eligible, or else to the first, where it may be pinned to a node
 * chosen by the routing module. Each send is recorded under mapsMutex, which links the engine's id
 * to the manager's; the reply or an abort removes that record. Replies from both engines meet in
 * onReply, which reports on smart routes and passes the reply on under the manager's id. The
 * second engine is loaded when first needed.
 */
#include "smartnet/network_manager.h"

#include "smartnet/engine_choice.h"
#include "smartnet/modules.h"
#include "smartnet/smart_route.h"

#include <QPointer>

#include <atomic>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace smartnet {
namespace {

constexpr int routingServiceCode = 26;

/// An engine's reply under the id that the manager gave its request.
class WrapperNetworkReply final : public INetworkReply
{
public:
    WrapperNetworkReply(INetworkReply& reply, quint64 id) : reply(reply), managerId(id) {}

    HttpHeaderMap headers() const override { return reply.headers(); }
    void reserved1() override { reply.reserved1(); }
    int error() const override { return reply.error(); }
    int networkError() const override { return reply.networkError(); }
    int httpStatusCode() const override { return reply.httpStatusCode(); }
    void reserved5() override { reply.reserved5(); }
    QByteArray body() const override { return reply.body(); }
    void reserved7() override { reply.reserved7(); }
    void reserved8() override { reply.reserved8(); }
    // The one answer that isn't the engine's. The two engines number their requests independently,
    // so their ids could collide.
    quint64 id() const override { return managerId; }
    INetworkRequest* request() const override { return reply.request(); }
    qint64 elapsed() const override { return reply.elapsed(); }
    QHostAddress peerAddress() const override { return reply.peerAddress(); }

private:
    // Borrowed from the engine, so the wrapper must not be kept beyond the handler's call.
    INetworkReply& reply;
    const quint64 managerId;
};

} // namespace

class KSNNetworkManager final : public QObject, public ISNNetworkManager
{
    Q_OBJECT
    Q_INTERFACES(smartnet::ISNNetworkManager)

public:
    explicit KSNNetworkManager(EngineClient client);

    void setAppName(const QString& name) override;
    // Settings passed through toFirst are dropped without notice when the first engine couldn't be
    // loaded.
    void setMaxRequestConnections(int count) override { toFirst(&INetworkManager::setMaxRequestConnections, count); }
    void setMaxHostConnections(int count) override { toFirst(&INetworkManager::setMaxHostConnections, count); }
    void setFinishedCallback(const NetworkReplyHandler& handler) override;
    void setFinishedHandler(QObject* context, NetworkReplyHandler handler) override;
    INetworkRequest* createRequest(const QUrl& url, HttpMethod method, const QString& requestKey) override;
    INetworkRequest* createRequestFromText(const QString& url, HttpMethod method, const QString& requestKey) override;
    quint64 send(INetworkRequest* request) override;
    bool abort(const quint64& id) override;
    void setProxy(const QNetworkProxy& proxy) override;
    QNetworkProxy proxy() const override { return first.engine ? first.engine->proxy() : QNetworkProxy(); }
    // The destructor is private, so this is the way to end a manager. It has to live on the heap,
    // and nothing may use it afterwards.
    void release() override { delete this; }
    std::shared_ptr<ISNNetworkStrategy> createStrategy(const QString& name) override;
    void setStrategy(std::shared_ptr<ISNNetworkStrategy> value) override { strategy = std::move(value); }

    // The library calls none of these; they are only passed on.
    void reserved1() override { toFirst(&INetworkManager::reserved1); }
    void reserved2() override { toFirst(&INetworkManager::reserved2); }
    void reserved3() override { toFirst(&INetworkManager::reserved3); }
    void reserved4() override { toFirst(&INetworkManager::reserved4); }
    void reserved7() override { toFirst(&INetworkManager::reserved7); }
    void reserved8() override { toFirst(&INetworkManager::reserved8); }
    void reserved9() override { toFirst(&INetworkManager::reserved9); }
    quint64 reserved14() override { return sendOn(first, &INetworkManager::reserved14); }
    quint64 reserved15() override { return sendOn(first, &INetworkManager::reserved15); }
    // The text is converted to a QUrl to choose the lane, while the engine gets it unchanged. The
    // result is the manager's id, or 0 if nothing was sent.
    quint64 reserved17(const QString& url) override { return sendOn(laneFor(url), &INetworkManager::reserved17, url); }
    quint64 reserved18(const QString& url) override { return sendOn(laneFor(url), &INetworkManager::reserved18, url); }
    quint64 reserved19() override { return sendOn(first, &INetworkManager::reserved19); }
    quint64 reserved20(const QString& url) override { return sendOn(laneFor(url), &INetworkManager::reserved20, url); }
    quint64 reserved21() override { return sendOn(first, &INetworkManager::reserved21); }
    quint64 reserved22(const QString& url) override { return sendOn(laneFor(url), &INetworkManager::reserved22, url); }
    quint64 reserved23() override { return sendOn(first, &INetworkManager::reserved23); }
    quint64 reserved24(const QString& url) override { return sendOn(laneFor(url), &INetworkManager::reserved24, url); }
    void reserved26() override { toFirst(&INetworkManager::reserved26); }
    void reserved27() override { toFirst(&INetworkManager::reserved27); }
    void reserved30() override { toFirst(&INetworkManager::reserved30); }
    void reserved31() override { toFirst(&INetworkManager::reserved31); }
    void reserved32() override { toFirst(&INetworkManager::reserved32); }
    void reserved33() override { toFirst(&INetworkManager::reserved33); }
    void reserved34() override { toFirst(&INetworkManager::reserved34); }
    void reserved35() override { toFirst(&INetworkManager::reserved35); }
    void reserved36() override { toFirst(&INetworkManager::reserved36); }
    void reserved38() override { toFirst(&INetworkManager::reserved38); }

private:
    /// An engine and its requests.
    struct Lane
    {
        EnginePtr engine;
        std::unordered_map<quint64, quint64> ids; ///< From the engine's ids to the manager's.
    };

    struct RequestRecord
    {
        // Points at `first` or `second`, which are members and so outlive the records.
        Lane* lane;
        quint64 engineId;
        std::optional<std::weak_ptr<ISmartRequestNode>> node; ///< Set for a smart route.
    };

    ~KSNNetworkManager() override;

    template <class Slot, class... Args>
    void toFirst(Slot slot, const Args&... args)
    {
        if (first.engine)
            (*first.engine.*slot)(args...);
    }

    /// The lock spans sending and registering, so that even the fastest reply finds its record.
    template <class Slot, class... Args>
    quint64 sendOn(Lane& lane, Slot slot, const Args&... args)
    {
        // onReply takes this mutex too and it isn't recursive, so an engine must not deliver a
        // reply from inside the send call on the same thread.
        const std::lock_guard lock(mapsMutex);
        return lane.engine ? registerEngineRequest(lane, (*lane.engine.*slot)(args...)) : 0;
    }

    Lane& laneFor(const QUrl& url);
    bool loadSecondEngine();
    quint64 trySmartNetworkSend(INetworkRequest& request);
    quint64 registerEngineRequest(Lane& lane, quint64 engineId);
    void removeRequestRecord(quint64 id);
    void listenTo(Lane& lane);
    void onReply(Lane& lane, INetworkReply* reply);

    EngineClient client;
    Lane first;
    Lane second;
    // Set once, after the second engine is fully prepared. Code that has seen it true may use
    // second.engine without engine2Mutex.
    std::atomic<bool> hasSecond{false};
    std::mutex engine2Mutex;
    std::shared_ptr<ISNNetworkStrategy> strategy;

    std::mutex mapsMutex; ///< Guards the lanes' ids and all below.
    // Starts at 1 because 0 tells the caller that nothing was sent.
    quint64 nextRequestId = 1;
    std::unordered_map<quint64, RequestRecord> requestRecords;
    // Turns null when the context object is destroyed, after which onReply no longer calls the
    // handler.
    QPointer<QObject> finishedContext;
    NetworkReplyHandler finishedHandler;
};

KSNNetworkManager::KSNNetworkManager(EngineClient client) : client(std::move(client))
{
    // Has to precede the first laneFor call, as an unregistered group reads as switched off.
    registerQuorlan2Config();
    // The parameter of the same name has been moved from, so the member must be named explicitly.
    first.engine = loadQuorlanEngine(this->client);
    if (first.engine)
        listenTo(first);
}

KSNNetworkManager::~KSNNetworkManager()
{
    // With no handler set, a reply that arrives during the shutdown stops at the first check in
    // onReply.
    setFinishedHandler(nullptr, {});
    // The engines go before the members are destroyed. In declaration order the maps and their
    // mutex would go first, while an engine could still call onReply.
    second.engine.reset();
    first.engine.reset();
}

void KSNNetworkManager::setAppName(const QString& name)
{
    // Kept as well, because a second engine loaded later is given this name.
    client.appName = name;
    toFirst(&INetworkManager::setAppName, name);
}

void KSNNetworkManager::setFinishedCallback(const NetworkReplyHandler& handler)
{
    toFirst(&INetworkManager::setFinishedCallback, handler);
}

void KSNNetworkManager::setFinishedHandler(QObject* context, NetworkReplyHandler handler)
{
    const std::lock_guard lock(mapsMutex);
    finishedContext = context;
    finishedHandler = std::move(handler);
}

void KSNNetworkManager::setProxy(const QNetworkProxy& proxy)
{
    toFirst(&INetworkManager::setProxy, proxy);
    // If it isn't loaded yet, loadSecondEngine copies the proxy from the first engine later.
    if (hasSecond)
        second.engine->setProxy(proxy);
}

std::shared_ptr<ISNNetworkStrategy> KSNNetworkManager::createStrategy(const QString& name)
{
    // This only makes a strategy; it takes effect once it is passed to setStrategy.
    if (name == "clouddocs")
        return std::make_shared<KSNCloudDocsNetworkStrategy>();
    return defaultNetworkStrategy();
}

KSNNetworkManager::Lane& KSNNetworkManager::laneFor(const QUrl& url)
{
    // Eligibility is tested first, so the second module isn't loaded until a URL qualifies for it.
    // If the load fails, the first lane serves the request.
    return isQuorlan2Eligible(url) && (hasSecond || loadSecondEngine()) ? second : first;
}

bool KSNNetworkManager::loadSecondEngine()
{
    const std::lock_guard lock(engine2Mutex);
    // Another thread may have finished loading while this one waited for the mutex.
    if (hasSecond)
        return true;
    second.engine = loadQuorlan2Engine(client);
    // hasSecond stays false, so the next eligible request tries the load again.
    if (!second.engine)
        return false;
    listenTo(second);
    if (first.engine)
        second.engine->setProxy(first.engine->proxy());
    // Comes last because laneFor, send and setProxy read the flag without engine2Mutex, and the
    // handler and proxy must be in place by then.
    hasSecond = true;
    return true;
}

INetworkRequest* KSNNetworkManager::createRequest(const QUrl& url, HttpMethod method, const QString& requestKey)
{
    const EnginePtr& engine = laneFor(url).engine;
    return engine ? engine->createRequest(url, method, requestKey) : nullptr;
}

INetworkRequest* KSNNetworkManager::createRequestFromText(const QString& url, HttpMethod method,
                                                          const QString& requestKey)
{
    const EnginePtr& engine = laneFor(url).engine;
    return engine ? engine->createRequestFromText(url, method, requestKey) : nullptr;
}

quint64 KSNNetworkManager::send(INetworkRequest* request)
{
    if (!request)
        return 0;
    // Unlike laneFor, this doesn't load the second engine; it is used only if it is already there.
    if (hasSecond && isQuorlan2Eligible(request->url()))
        return sendOn(second, &INetworkManager::send, request);
    if (const quint64 id = trySmartNetworkSend(*request))
        return id;
    // The smart attempt may have set the mark before it gave up, so it is cleared for the plain
    // send.
    setUsesSmartNetwork(*request, false);
    return sendOn(first, &INetworkManager::send, request);
}

quint64 KSNNetworkManager::trySmartNetworkSend(INetworkRequest& request)
{
    // A result of 0 at any point here means that the request wasn't sent, and send() goes on with
    // the plain route.
    if (!first.engine || !(strategy ? strategy : defaultNetworkStrategy())->shouldUseSmartNetwork(&request))
        return 0;
    setUsesSmartNetwork(request, true);

    ISmartRequestNodeManager* nodes = smartRequestNodeManager();
    const QUrl url = request.url();
    const auto node = nodes && url.isValid() ? nodes->selectNode(url.host(), routingServiceCode) : nullptr;
    if (!node)
        return 0;

    // Saved before pinning, so that a failed send can put the request back as it was.
    const QVariantMap unpinned = smartParamsOf(request);
    pinToNode(request, *node);
    // Taken before the send, so the start event below needs nothing more from the request.
    const QVariantMap pinned = smartParamsOf(request);
    const QString operation = request.operationName();

    // Held until the node is in the record; otherwise a quick reply could be handled as one
    // without a smart route. sendOn can't be used here, as it would release the mutex too early.
    const std::lock_guard lock(mapsMutex);
    const quint64 id = registerEngineRequest(first, first.engine->send(&request));
    if (id == 0) {
        // The same request object is sent again by the plain route, which must not carry over the
        // node's parameters or resolve entry.
        setSmartParams(request, unpinned);
        request.setResolveEntry({});
        return 0;
    }
    requestRecords.at(id).node = node;
    postSmartRpcStartEvent(client.appName, url, operation, pinned);
    return id;
}

// The caller holds mapsMutex. If the first engine returns 7 and then the second also returns 7,
// the manager gives out 1 and 2, and each lane maps its own 7. An engine id of 0 is a failed send
// and leaves no record.
quint64 KSNNetworkManager::registerEngineRequest(Lane& lane, quint64 engineId)
{
    if (engineId == 0)
        return 0;
    const quint64 id = nextRequestId++;
    requestRecords.emplace(id, RequestRecord{&lane, engineId, std::nullopt});
    lane.ids[engineId] = id;
    return id;
}

// The caller holds mapsMutex. Both directions are removed together, so that ids and requestRecords
// keep matching; an unknown id changes nothing.
void KSNNetworkManager::removeRequestRecord(quint64 id)
{
    if (const auto record = requestRecords.extract(id))
        record.mapped().lane->ids.erase(record.mapped().engineId);
}

bool KSNNetworkManager::abort(const quint64& id)
{
    std::unique_lock lock(mapsMutex);
    const auto found = requestRecords.find(id);
    // The request is unknown, already answered or already aborted.
    if (found == requestRecords.end())
        return false;
    // A copy, since removing the record destroys the original.
    const RequestRecord record = found->second;
    removeRequestRecord(id);
    // The record goes first, so that a late reply finds none and is dropped. The mutex is released
    // because the engine might report the abort at once through onReply.
    lock.unlock();
    return record.lane->engine->abort(record.engineId);
}

void KSNNetworkManager::listenTo(Lane& lane)
{
    // The lane is captured by reference. It is a member, and the destructor ends the engines
    // before the lanes go.
    lane.engine->setFinishedHandler(this, [this, &lane](INetworkReply* reply) { onReply(lane, reply); });
}

void KSNNetworkManager::onReply(Lane& lane, INetworkReply* reply)
{
    std::unique_lock lock(mapsMutex);
    if (!reply || !finishedContext || !finishedHandler)
        return;
    // Counted before the lookup below, so a failure without a record still counts against the
    // engine.
    if (&lane == &second)
        countQuorlan2Reply(reply->error());

    // A reply without a record was aborted. Under its engine's id it could be taken for that of another request.
    const auto known = lane.ids.find(reply->id());
    if (known == lane.ids.end())
        return;
    // Copied, because removing the record erases the map entry behind `known`.
    const quint64 id = known->second;
    if (const auto& node = requestRecords.at(id).node) {
        // The record holds the node weakly, so lock() gives null if it has gone in the meantime;
        // the finish event is posted either way.
        reportNodeResult(*reply, node->lock());
        postSmartRpcFinishEvent(client.appName, *reply);
    }
    removeRequestRecord(id);
    // The handler is copied and called without the mutex, so it may itself send, abort or set
    // another handler without blocking on it.
    const NetworkReplyHandler handler = finishedHandler;
    lock.unlock();

    // The wrapper lives on the stack, so the handler has to take what it needs before it returns.
    WrapperNetworkReply wrapped(*reply, id);
    handler(&wrapped);
}

NetworkManagerPtr createSNNetworkManager(const QString& extra, const QString& appName, const QString& version,
                                         const QString& userAgent)
{
    // EngineClient lists `extra` last, while this function takes it first.
    return NetworkManagerPtr(new KSNNetworkManager({appName, version, userAgent, extra}));
}

} // namespace smartnet

#include "network_manager.moc"
