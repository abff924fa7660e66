/*
 * Carries one request through as many exchanges as its redirects need, and then serves as its
 * reply. configure() prepares a freshly reset handle for the current URL and method, and the two
 * callbacks collect headers and body while libcurl runs. finish() either takes a redirect and
 * returns false, which asks for another configure(), or settles the result and returns true. Since
 * libcurl itself follows no redirects here, each hop gets its own proxy, headers and method. A
 * callback that stops an oversized reply leaves the reason in `tooLarge` for finish().
 */
#include "transfer.h"

#include <QNetworkReply>

#include <algorithm>

namespace quorlan {
namespace {

constexpr qint64 defaultTimeout = 15000;
constexpr int maxRedirects = 5;
constexpr int maxHeaderCount = 1000;
// Applies to the joined value of one header, counted in characters, not to all headers together.
constexpr int maxHeaderBytes = 256 * 1024;

enum Status { MovedPermanently = 301, Found = 302, SeeOther = 303, TemporaryRedirect = 307, PermanentRedirect = 308 };

bool isRedirect(int status)
{
    return status == MovedPermanently || status == Found || status == SeeOther || status == TemporaryRedirect ||
           status == PermanentRedirect;
}

bool isSecure(const QUrl& url)
{
    return url.scheme() == QLatin1String("https");
}

QString originOf(const QUrl& url)
{
    // The port is filled in, so an https URL with ":443" and one without it give the same text.
    return url.scheme() + "://" + url.host() + ':' + QString::number(url.port(isSecure(url) ? 443 : 80));
}

bool isNamed(const QString& header, const char* name)
{
    return header.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

/// The default proxy is the application's, which may depend on the URL. Where that is the system's, it stays as it is.
QNetworkProxy proxyFor(const QUrl& url, const QNetworkProxy& chosen)
{
    if (chosen.type() != QNetworkProxy::DefaultProxy || QNetworkProxyFactory::usesSystemConfiguration())
        return chosen;
    return QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url)).constFirst();
}

/// In libcurl's lists "Name:" removes a header, and "Name;" sends it empty.
QByteArray headerLine(const QByteArray& name, const QByteArray& value)
{
    // An empty value counts as blank too. Written as "Name: " it would make libcurl drop the
    // header instead of sending it empty.
    const bool blank = std::all_of(value.begin(), value.end(), [](char c) { return c == ' ' || c == '\t'; });
    return blank ? name + ';' : name + ": " + value;
}

} // namespace

Transfer::Transfer(quint64 id, std::unique_ptr<Request> request, const QNetworkProxy& proxy,
                   const TransferPolicy& policy)
    : transferId(id), sent(std::move(request)), chosenProxy(proxy), policy(policy), firstOrigin(originOf(sent->target)),
      url(sent->target), method(sent->method), sendsBody(sent->body.has_value())
{
    // Starts before the transfer is queued, so the reported duration includes the wait. The
    // deadline starts only with the first configure().
    clock.start();
}

void Transfer::configure(CURL* handle)
{
    // All hops share one deadline: if the first takes 4000 of 15000 ms, the second has 11000 left.
    if (redirects == 0)
        deadline.setRemainingTime(sent->timeout > 0 ? sent->timeout : defaultTimeout);
    // What a redirect brought along must not show up in the final reply.
    replyHeaders.clear();
    replyBody.clear();

    // Scheduler::onDone() finds the transfer through this pointer.
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    // Signals concern the whole process, so libcurl must not use them on a thread beside the
    // host's own.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L); // Or a hanging name lookup holds up the whole thread.
    // libcurl copies the texts that it is given, so temporaries will do here. Lists and the
    // request body are not copied.
    curl_easy_setopt(handle, CURLOPT_URL, url.toEncoded(QUrl::RemoveFragment).constData());
    curl_easy_setopt(handle, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // At least 1, because libcurl takes 0 for no timeout at all.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max<long>(1, deadline.remainingTime()));
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);

    // HTTP/2 is the caller's choice, since only the caller knows how to fall back from it.
    const bool http2 = sent->httpVersion == HttpVersion::Http2;
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, long{http2 ? CURL_HTTP_VERSION_2TLS : CURL_HTTP_VERSION_1_1});
    // Lets a transfer wait for a connection still being set up and share it, rather than open
    // another. Plain http stays at HTTP/1.1 with the setting above, so it has nothing to share.
    curl_easy_setopt(handle, CURLOPT_PIPEWAIT, long{http2 && isSecure(url)});

    // libcurl keeps the parsed certificates between connections only when they come from a file alone.
    curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
    if (!policy.caFile.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, policy.caFile.constData());

    configureMethod(handle);
    configureHeaders(handle);
    configureRoute(handle);
}

void Transfer::configureMethod(CURL* handle)
{
    if (sendsBody) {
        // With an explicit size, zero bytes inside the body do not end it. libcurl reads the data
        // in place, and `sent` keeps it alive.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{sent->body->data.size()});
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, sent->body->data.constData());
    }
    // Replaces only the word in the request line. libcurl by itself would say POST with a body and
    // GET without, so PUT and DELETE depend on this.
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, httpMethodName(method));
    if (method == HttpMethod::Head) {
        // Otherwise libcurl would wait for the body whose length a HEAD reply may announce. For
        // the same reason the size limit is left out: a large announced length is no error here.
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    } else {
        // Stops a reply whose announced length is too large before its body arrives; onBody()
        // catches those that announce none.
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t{policy.maxReplyBytes});
    }
}

void Transfer::configureHeaders(CURL* handle)
{
    curl_slist* list = nullptr;
    const auto add = [&list](const char* line) { list = curl_slist_append(list, line); };

    bool hasContentType = false;
    // The caller's headers may hold credentials or cookies, so none of them follow a redirect to
    // another origin.
    const HttpHeaderMap headers = leftOrigin ? HttpHeaderMap() : sent->headers;
    for (auto header = headers.begin(); header != headers.end(); ++header) {
        // The framing of the body is libcurl's.
        if (isNamed(header.key(), "Content-Length") || isNamed(header.key(), "Transfer-Encoding"))
            continue;
        hasContentType = hasContentType || isNamed(header.key(), "Content-Type");
        add(headerLine(header.key().toUtf8(), header->toByteArray()).constData());
    }
    // Also covers a body that is sent on to another origin, where the caller's own Content-Type
    // was dropped above. Without this line libcurl would declare the body a web form.
    if (sendsBody && !hasContentType)
        add(headerLine("Content-Type", sent->body->contentType.toUtf8()).constData());
    add("Accept:");
    // libcurl could otherwise hold back a larger body until the server agrees to receive it.
    add("Expect:");

    // libcurl uses the list in place, so it must last as long as the exchange. The list of the
    // previous hop is freed here, which the reset handle no longer refers to.
    headerList.reset(list);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, list);
}

void Transfer::configureRoute(CURL* handle)
{
    const QNetworkProxy proxy = proxyFor(url, chosenProxy);
    if (proxy.type() == QNetworkProxy::HttpProxy || proxy.type() == QNetworkProxy::Socks5Proxy) {
        const QByteArray host = proxy.hostName().toUtf8();
        // With "socks5h" the proxy looks up the name, not this machine. A host with a colon is an
        // IPv6 address and needs brackets to set it apart from the port.
        const QByteArray address = (proxy.type() == QNetworkProxy::HttpProxy ? "http://" : "socks5h://") +
                                   (host.contains(':') ? '[' + host + ']' : host) + ':' +
                                   QByteArray::number(proxy.port());
        curl_easy_setopt(handle, CURLOPT_PROXY, address.constData());
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "");
        if (!proxy.user().isEmpty()) {
            // libcurl percent-decodes both.
            curl_easy_setopt(handle, CURLOPT_PROXYUSERNAME, QUrl::toPercentEncoding(proxy.user()).constData());
            curl_easy_setopt(handle, CURLOPT_PROXYPASSWORD, QUrl::toPercentEncoding(proxy.password()).constData());
        }
        return; // The proxy resolves the host, so a pin has no effect.
    }
    // A proxy that is still the default one here is the system's, which libcurl takes from the environment.
    if (proxy.type() != QNetworkProxy::DefaultProxy)
        curl_easy_setopt(handle, CURLOPT_PROXY, "");

    // CURLOPT_RESOLVE would pin every later request too, and reuse connections to other addresses.
    if (!sent->resolveEntry.isEmpty()) {
        // The option expects a fourth part, the port to connect to; left empty, it keeps the
        // original one. So "a:443:b" becomes "a:443:b:", and a redirect to another host or port is
        // not pinned.
        pinList.reset(curl_slist_append(nullptr, (sent->resolveEntry + ':').toUtf8().constData()));
        curl_easy_setopt(handle, CURLOPT_CONNECT_TO, pinList.get());
    }
}

size_t Transfer::onHeader(char* data, size_t /*size*/, size_t count, void* self)
{
    auto& transfer = *static_cast<Transfer*>(self);
    transfer.addReplyHeader({data, count});
    // Any number other than `count` makes libcurl give up the transfer.
    return transfer.tooLarge ? 0 : count;
}

void Transfer::addReplyHeader(std::string_view line)
{
    if (line.rfind("HTTP/", 0) == 0) { // What came before belongs to an interim reply or to the proxy.
        replyHeaders.clear();
        return;
    }
    // The blank line that ends the headers has no colon and is skipped.
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return;

    const QString name = QString::fromLatin1(line.data(), static_cast<int>(colon));
    const QString text =
        QString::fromUtf8(line.data() + colon + 1, static_cast<int>(line.size() - colon - 1)).trimmed();
    // A repeated header extends the earlier value: "Via: a" and "Via: b" become "a, b".
    QVariant& value = replyHeaders[name];
    QString joined;
    if (value.isValid()) {
        // Taken out, the text is no longer shared, so it grows in place instead of being copied for every line.
        joined = value.toString();
        value.clear();
        joined += isNamed(name, "Set-Cookie") ? QLatin1String("\n") : QLatin1String(", "); // Cookies may hold commas.
    }
    joined += text;
    value = joined;
    tooLarge = joined.size() > maxHeaderBytes || replyHeaders.size() > maxHeaderCount;
}

size_t Transfer::onBody(char* data, size_t /*size*/, size_t count, void* self)
{
    auto& transfer = *static_cast<Transfer*>(self);
    // Checked before appending, so the body never grows past the limit: with 8 of 10 bytes held, 2
    // more fit and 3 end the transfer. The sum is 64 bits wide and cannot overflow.
    transfer.tooLarge = transfer.replyBody.size() + static_cast<qint64>(count) > transfer.policy.maxReplyBytes;
    if (transfer.tooLarge)
        return 0;
    transfer.replyBody.append(data, static_cast<int>(count));
    return count;
}

bool Transfer::finish(CURL* handle, CURLcode code)
{
    long responseCode = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &responseCode);
    status = static_cast<int>(responseCode);

    // libcurl resolves a relative Location into a full URL. The pointer stays null when the reply
    // has no Location, and the redirect is then delivered as an ordinary reply.
    const char* location = nullptr;
    if (code == CURLE_OK && isRedirect(status))
        curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &location);
    if (location) {
        // A refused redirect ends the transfer with that error, and the headers and body of the
        // redirect itself are what the caller gets.
        code = redirectTo(QUrl::fromEncoded(location));
        if (code == CURLE_OK)
            return false;
    }

    errorCode = code;
    // A stopped callback shows up as a write error and the size option as its own code; both are
    // reported alike. The partial body is dropped so that nobody takes it for a whole one.
    if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        errorCode = EngineError::ReplyTooLarge;
        replyBody.clear();
    }
    const char* address = nullptr;
    // Behind a proxy this is the address of the proxy, as libcurl names the other end of the
    // connection.
    curl_easy_getinfo(handle, CURLINFO_PRIMARY_IP, &address);
    peer.setAddress(QString::fromLatin1(address));
    duration = clock.elapsed();
    return true;
}

CURLcode Transfer::redirectTo(const QUrl& location)
{
    // Five redirects are followed and the sixth fails.
    if (++redirects > maxRedirects)
        return CURLE_TOO_MANY_REDIRECTS;
    // http may lead to http or https, but https only to https. Other schemes are refused from
    // either.
    if (!isSecure(location) && (isSecure(url) || location.scheme() != QLatin1String("http")))
        return CURLE_UNSUPPORTED_PROTOCOL;

    // 303 turns everything but HEAD into GET, while 301 and 302 turn only POST. A PUT answered
    // with 302 is thus repeated with its body, and 307 and 308 change nothing.
    const bool becomesGet =
        status == SeeOther ? method != HttpMethod::Head : method == HttpMethod::Post && status <= Found;
    if (becomesGet) {
        method = HttpMethod::Get;
        sendsBody = false;
    }
    // Once set, this stays set, even if a later redirect leads back to the first origin. A change
    // from http to https on the same host counts as leaving, since scheme and port are part of the
    // origin.
    leftOrigin = leftOrigin || originOf(location) != firstOrigin;
    url = location;
    return CURLE_OK;
}

int Transfer::networkError() const
{
    switch (errorCode) {
    case CURLE_OK:
        return QNetworkReply::NoError;
    case CURLE_UNSUPPORTED_PROTOCOL:
        // After a redirect this code can only come from redirectTo(), as the first URL had already
        // worked.
        return redirects > 0 ? QNetworkReply::InsecureRedirectError : QNetworkReply::ProtocolUnknownError;
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QNetworkReply::ProxyNotFoundError;
    case CURLE_COULDNT_RESOLVE_HOST:
        return QNetworkReply::HostNotFoundError;
    case CURLE_COULDNT_CONNECT:
        return QNetworkReply::ConnectionRefusedError;
    case CURLE_OPERATION_TIMEDOUT:
        return QNetworkReply::TimeoutError;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        return QNetworkReply::SslHandshakeFailedError;
    case CURLE_TOO_MANY_REDIRECTS:
        return QNetworkReply::TooManyRedirectsError;
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return QNetworkReply::RemoteHostClosedError;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return QNetworkReply::ProtocolFailure;
    // Includes replies that were too large, which have no counterpart in Qt.
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

} // namespace quorlan
