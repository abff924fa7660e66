#include "transport/async_rpc.h"

#include "core/api_result.h"
#include "core/module_getter.h"
#include "core/support/logger.h"
#include "smartnet/smart_route.h"
#include "transport/headers.h"
#include "transport/reply_info.h"

namespace quarn::nubeo {
namespace {

/// "." and ".." would make the server act on another resource than the path names.
bool hasDotSegment(const QUrl& url)
{
    const QString path = url.path(QUrl::FullyEncoded); // QUrl has turned %2e into a dot.
    return path.contains(QLatin1String("/./")) || path.contains(QLatin1String("/../")) ||
           path.endsWith(QLatin1String("/.")) || path.endsWith(QLatin1String("/.."));
}

/// A path such as "@other.example/x" would take the login to another host.
bool staysOnHost(const KNubeoapiRequestPart& part, const QUrl& url)
{
    if (part.host.isEmpty() || (part.path.startsWith('/') && !part.host.endsWith('/') && !part.host.endsWith(':')))
        return true;
    const QUrl base(part.host);
    return base.host() == url.host() && base.port() == url.port();
}

bool isSendableUrl(const KNubeoapiRequestPart& part, const QUrl& url)
{
    const bool isHttp = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    return url.isValid() && isHttp && !url.host().isEmpty() && staysOnHost(part, url) && !hasDotSegment(url);
}

template <class Text>
bool isOneLine(const Text& content)
{
    return std::none_of(content.begin(), content.end(), [](auto c) { return c == '\r' || c == '\n' || c == '\0'; });
}

/// An RFC 7230 token. Any other name could end early and start a header of its own, as "Content-Length:0" would.
bool isToken(const QString& name)
{
    const QLatin1String punctuation("!#$%&'*+-.^_`|~");
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [&](QChar c) {
        const char16_t code = c.unicode();
        return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9') ||
               punctuation.contains(c);
    });
}

bool areSendableHeaders(const HttpHeaderMap& headers)
{
    for (auto header = headers.begin(); header != headers.end(); ++header) {
        const bool isBytes = header->userType() == QMetaType::QByteArray;
        if (!isToken(header.key()) || !(isBytes ? isOneLine(header->toByteArray()) : isOneLine(header->toString())))
            return false;
    }
    return true;
}

void setSmartNetworkParams(INetworkRequest& engineRequest, const KNubeoapiHttpRequest& request)
{
    using namespace smartnet;
    if (request.useSmartNetwork) {
        setSmartParams(engineRequest, {{SmartParam::Use, true},
                                       {SmartParam::RequestKey, request.requestKey},
                                       {SmartParam::BizSource, request.bizSource}});
    }
}

/// Takes the handler and gives EngineError::None, or says why nothing was sent.
int trySend(const KNubeoapiHttpRequest& request, const QUrl& url, std::unique_ptr<KNubeoRpcHandler>& handler)
{
    if (!isSendableUrl(request.part, url))
        return EngineError::MalformedUrl;
    if (request.method < HttpMethod::Head || request.method > HttpMethod::Delete)
        return EngineError::BadRequest;

    const QByteArray body = signingBody(request);
    handler->sentHeaders = buildHeaders(request, body);
    if (!areSendableHeaders(handler->sentHeaders) || !isOneLine(request.contentType))
        return EngineError::BadRequest;
    if (request.httpVersion != HttpVersion::Default) {
        handler->keptRequest = request;
        handler->keptRequest->part.body = body;
    }

    // This asks the callback, which may stop the library, so it comes before the lock. The request goes out regardless.
    if (int state = 0; KNubeoApiResult::isTaskAborted(handler->taskContext(), request.userId, &state)) {
        NUBEO_LOG_INFO("quarn::nubeo::KNubeoapiHttpRequestMgr::asyncRequest",
                       "task aborted.requestKey:%1,resultState:%2", request.requestKey, state);
    }

    ModuleGetter& getter = ModuleGetter::instance();
    const auto running = getter.holdOffStop();
    if (!getter.isInit()) {
        NUBEO_LOG_ERROR("quarn::nubeo::KNubeoapiAsyncRpcMgr::asyncRpcRequest", "ModuleGetter not init.");
        return EngineError::NotAvailable;
    }
    INetworkRequest* engineRequest = getter.createRequest(url, request, request.requestKey);
    if (!engineRequest)
        return EngineError::NotAvailable;
    setUpEngineRequest(*engineRequest, request, handler->sentHeaders, body);
    setSmartNetworkParams(*engineRequest, request);
    return getter.asyncRequest(engineRequest, handler) ? EngineError::None : EngineError::NotAvailable;
}

} // namespace

bool KNubeoapiAsyncRpcMgr::asyncRpcRequest(const KNubeoapiHttpRequest& request,
                                           std::unique_ptr<KNubeoRpcHandler> handler)
{
    const QUrl url(request.part.url());
    const int error = trySend(request, url, handler);
    if (error != EngineError::None)
        KNubeoRpcHandler::finish(std::move(handler), error, replyInfoOfUnsent(request, url), {});
    return error == EngineError::None;
}

} // namespace quarn::nubeo
