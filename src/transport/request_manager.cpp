#include "transport/request_manager.h"

#include "core/module_getter.h"
#include "core/support/logger.h"
#include "core/support/perf_span.h"
#include "core/support/settings.h"
#include "core/support/version.h"
#include "transport/account_proxy.h"
#include "transport/client_identity.h"
#include "transport/http2_policy.h"
#include "transport/reply_info.h"
#include "transport/request_counter.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace quarn::nubeo {
namespace {

constexpr auto finishedFunction = "quarn::nubeo::KNubeoapiHttpRequestMgr::onNetworkFinished";

/// The manager whose replies this thread is delivering, and how many: they nest when a callback runs an event loop.
thread_local const KNubeoapiHttpRequestMgr* deliveringManager = nullptr;
thread_local int repliesOnThisThread = 0;

int readLimit(const char* key, int byDefault, int least)
{
    return std::max(KNubeoApiSetting().value(key, byDefault).toInt(), least);
}

} // namespace

void setUpEngineRequest(INetworkRequest& engineRequest, const KNubeoapiHttpRequest& request,
                        const HttpHeaderMap& headers, const QByteArray& body)
{
    if (request.httpVersion != HttpVersion::Default)
        engineRequest.setHttpVersion(request.httpVersion);
    engineRequest.setHeaders(headers);
    engineRequest.setExtraParams(request.params);
    engineRequest.setTimeout(request.timeout);
    if (request.method != HttpMethod::Head && request.method != HttpMethod::Get)
        engineRequest.setBody(body, request.contentType);
}

KNubeoapiHttpRequestMgr::KNubeoapiHttpRequestMgr()
    : networkManager(smartnet::createSNNetworkManager({}, moduleName, currentPluginVersion(), QComm::getUserAgent()))
{
    static const int maxHostConnections = readLimit("MaxHostConnections", 0, 0);
    static const int maxRequestConnections = readLimit("MaxRequestConnections", 75000, 10);
    networkManager->setMaxHostConnections(maxHostConnections);
    networkManager->setMaxRequestConnections(maxRequestConnections);
    networkManager->setFinishedHandler(this, [this](INetworkReply* reply) { onNetworkFinished(reply); });
    if (isNubeoSupportProxy())
        networkManager->setProxy(proxyFromAccount());
    networkManager->setStrategy(networkManager->createStrategy("clouddocs"));
}

KNubeoapiHttpRequestMgr::~KNubeoapiHttpRequestMgr()
{
    shutDown();
}

void KNubeoapiHttpRequestMgr::shutDown()
{
    NUBEO_PERF_SPAN("quarn::nubeo::KNubeoapiHttpRequestMgr::~KNubeoapiHttpRequestMgr");
    networkManager->setFinishedCallback({});

    std::unique_lock lock(pendingMutex);
    stopped = true;
    stoppedInsideReply = isInsideReply();
    for (const auto& [id, handler] : pendingRequests)
        networkManager->abort(id);
    pendingRequests.clear();
    replyEnded.wait(lock, [this] { return repliesInProgress == (isInsideReply() ? repliesOnThisThread : 0); });
}

bool KNubeoapiHttpRequestMgr::isInsideReply() const
{
    return deliveringManager == this;
}

INetworkRequest* KNubeoapiHttpRequestMgr::createRequest(const QUrl& url, const KNubeoapiHttpRequest& request,
                                                        const QString& requestKey)
{
    return networkManager->createRequest(url, request.method, requestKey);
}

bool KNubeoapiHttpRequestMgr::asyncRequest(INetworkRequest* request, HandlerPtr& handler)
{
    if (isNubeoSupportProxy())
        networkManager->setProxy(proxyFromAccount());

    NUBEO_PERF_SPAN("quarn::nubeo::KNubeoapiHttpRequestMgr::asyncRequest");
    const std::lock_guard lock(pendingMutex);
    return sendLocked(request, handler);
}

// The lock spans sending and registering, so that even the fastest reply finds its handler.
bool KNubeoapiHttpRequestMgr::sendLocked(INetworkRequest* request, HandlerPtr& handler)
{
    const quint64 id = networkManager->send(request);
    if (id != 0)
        pendingRequests.emplace_hint(pendingRequests.end(), id, std::move(handler));
    return id != 0;
}

void KNubeoapiHttpRequestMgr::onNetworkFinished(INetworkReply* reply)
{
    if (reply->error() == EngineError::ReplyTooLarge) {
        NUBEO_LOG_INFO(finishedFunction, "KNubeoapiHttpRequestMgr::onNetworkFinished request:%1 data too large.",
                       reply->request()->requestKey());
    }
    if (HandlerPtr handler = beginReply(reply->id())) {
        const auto end = qScopeGuard([this] { endReply(); });
        handleReply(*reply, std::move(handler));
    }
}

KNubeoapiHttpRequestMgr::HandlerPtr KNubeoapiHttpRequestMgr::beginReply(quint64 id)
{
    NUBEO_PERF_SPAN(finishedFunction);
    const std::lock_guard lock(pendingMutex);
    auto entry = pendingRequests.extract(id);
    if (!entry)
        return nullptr;
    ++repliesInProgress;
    ++repliesOnThisThread;
    deliveringManager = this;
    return std::move(entry.mapped());
}

void KNubeoapiHttpRequestMgr::endReply()
{
    const std::lock_guard lock(pendingMutex);
    if (--repliesOnThisThread == 0)
        deliveringManager = nullptr;
    --repliesInProgress;
    if (stopped)
        replyEnded.notify_all();

    // The callback stopped the library. Now that it has returned, another thread can release the engines.
    if (stoppedInsideReply && repliesInProgress == 0 && QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { ModuleGetter::instance().releaseRetired(); }, Qt::QueuedConnection);
    }
}

void KNubeoapiHttpRequestMgr::handleReply(const INetworkReply& reply, HandlerPtr handler)
{
    if (KHttpRequestCounter::isEnabled())
        KHttpRequestCounter::instance().addRequest({reply.request()->requestKey(), static_cast<int>(reply.elapsed())});
    if (retryOrFallBack(reply, handler))
        return;

    const HttpVersion askedVersion = handler->keptRequest ? handler->keptRequest->httpVersion : HttpVersion::Default;
    KNubeoRpcHandler::finish(std::move(handler), reply.error(), replyInfoOf(reply, askedVersion), reply.body());
}

bool KNubeoapiHttpRequestMgr::retryOrFallBack(const INetworkReply& reply, HandlerPtr& handler)
{
    if (!handler->keptRequest)
        return false;
    const int error = reply.error();
    const QVariantMap& params = reply.request()->params();
    const QString requestKey = reply.request()->requestKey();

    if (isHttp2RetryAllowed(error, params)) {
        if (resendRequest(handler, params, HttpVersion::Http2, Http2Mark::TransportRetry)) {
            NUBEO_LOG_INFO(finishedFunction, "HTTP/2 transport retry, requestKey:%1, error:%2", requestKey, error);
            return true;
        }
        NUBEO_LOG_ERROR(finishedFunction, "HTTP/2 transport retry recreate request failed, requestKey:%1", requestKey);
    }
    if (isHttp2FallbackAllowed(error, params)) {
        if (resendRequest(handler, params, HttpVersion::Http11, Http2Mark::FallbackDone)) {
            NUBEO_LOG_INFO(finishedFunction, "HTTP/2 fallback to HTTP/1.1, requestKey:%1, error:%2", requestKey, error);
            return true;
        }
        NUBEO_LOG_ERROR(finishedFunction, "HTTP/2 fallback recreate request failed, requestKey:%1", requestKey);
    }
    return false;
}

/// Sends the kept request again, with the very cookies and signatures of the first attempt. True when that ends the
/// handling of this reply.
bool KNubeoapiHttpRequestMgr::resendRequest(HandlerPtr& handler, QVariantMap params, HttpVersion version,
                                            const QString& mark)
{
    KNubeoapiHttpRequest request = *handler->keptRequest;
    request.httpVersion = version;
    params.insert(mark, true);

    NUBEO_PERF_SPAN("quarn::nubeo::KNubeoapiHttpRequestMgr::onNetworkFinished::<lambda_1>::operator ()");
    const std::lock_guard lock(pendingMutex);
    if (stopped) // The call is still in flight, so it gets no answer.
        return true;
    INetworkRequest* engineRequest = createRequest(QUrl(request.part.url()), request, request.requestKey);
    if (!engineRequest)
        return false;
    setUpEngineRequest(*engineRequest, request, handler->sentHeaders, request.part.body);
    engineRequest->setParams(params);
    return sendLocked(engineRequest, handler);
}

} // namespace quarn::nubeo
