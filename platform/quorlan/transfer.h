#pragma once

#include "request.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <curl/curl.h>

namespace quorlan {

/// What all transfers of an engine share.
struct TransferPolicy
{
    qint64 maxReplyBytes = 0;
    QByteArray caFile; ///< Empty for the system's store.
};

/// One sent request on its way through its redirects, and in the end its reply.
class Transfer final : public INetworkReply
{
public:
    Transfer(quint64 id, std::unique_ptr<Request> request, const QNetworkProxy& proxy, const TransferPolicy& policy);

    /// Scheme, host and port of the request.
    const QString& origin() const { return firstOrigin; }

    /// Sets a fresh handle up for the next exchange. The timeout runs from the first one.
    void configure(CURL* handle);

    /// Takes the outcome of the exchange. False when a redirect calls for another.
    bool finish(CURL* handle, CURLcode code);

    HttpHeaderMap headers() const override { return replyHeaders; }
    int error() const override { return errorCode; }
    int networkError() const override;
    int httpStatusCode() const override { return status; }
    QByteArray body() const override { return replyBody; }
    quint64 id() const override { return transferId; }
    INetworkRequest* request() const override { return sent.get(); }
    qint64 elapsed() const override { return duration; }
    QHostAddress peerAddress() const override { return peer; }

private:
    using StringList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static size_t onBody(char* data, size_t size, size_t count, void* self);

    void configureMethod(CURL* handle);
    void configureHeaders(CURL* handle);
    void configureRoute(CURL* handle);
    void addReplyHeader(std::string_view line);
    CURLcode redirectTo(const QUrl& location);

    const quint64 transferId;
    const std::unique_ptr<Request> sent;
    const QNetworkProxy chosenProxy;
    const TransferPolicy& policy;
    const QString firstOrigin;
    QElapsedTimer clock;
    QDeadlineTimer deadline;

    // The current exchange
    QUrl url;
    HttpMethod method;
    bool sendsBody;
    bool leftOrigin = false;
    int redirects = 0;
    StringList headerList{nullptr, curl_slist_free_all};
    StringList pinList{nullptr, curl_slist_free_all};

    // Its reply
    HttpHeaderMap replyHeaders;
    QByteArray replyBody;
    bool tooLarge = false;
    int errorCode = EngineError::None;
    int status = 0;
    qint64 duration = 0;
    QHostAddress peer;
};

} // namespace quorlan
