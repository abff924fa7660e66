/*
 * Holds what the caller sets on a request, and owns the request until it is sent. A store makes
 * each Request and notes itself in it, so that send() can find the owner from the bare pointer and
 * move the request into a transfer. The store's mutex guards its map alone; the fields of a
 * request have no lock, so one thread at a time may fill them.
 */
#pragma once

#include "net/engine.h"

#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace quorlan {

class RequestStore;

struct Request final : INetworkRequest
{
    struct Body
    {
        QByteArray data;
        QString contentType;
    };

    QUrl url() const override { return target; }
    void setHeaders(const HttpHeaderMap& value) override { headers = value; }
    void setExtraParams(const HttpHeaderMap& /*params*/) override {} // This engine has no options of its own.
    // An empty body still counts as one: it is sent with length 0 and a Content-Type, unlike a
    // request on which this was never called.
    void setBody(const QByteArray& data, const QString& contentType) override { body = Body{data, contentType}; }
    void setTimeout(qint64 milliseconds) override { timeout = milliseconds; }
    QString requestKey() const override { return key; }
    QString operationName() const override { return QLatin1String(httpMethodName(method)); }
    void setParams(const QVariantMap& value) override { parameters = value; }
    const QVariantMap& params() const override { return parameters; }
    HttpMethod operation() const override { return method; }
    qint64 retryTimes() const override { return 0; } // Retrying is the caller's business.
    void setHttpVersion(HttpVersion version) override { httpVersion = version; }
    void setResolveEntry(const QString& entry) override { resolveEntry = entry; }

    RequestStore* store = nullptr; ///< Owns the request until it is sent, by whichever engine.
    QUrl target;
    HttpMethod method = HttpMethod::None;
    QString key;
    HttpHeaderMap headers;
    std::optional<Body> body;
    // In milliseconds; zero or less selects the transfer's default.
    qint64 timeout = 0;
    QVariantMap parameters;
    HttpVersion httpVersion = HttpVersion::Default;
    QString resolveEntry;
};

/// The requests that an engine made and nobody has sent yet.
class RequestStore
{
public:
    Request* create()
    {
        auto request = std::make_unique<Request>();
        request->store = this;
        Request* created = request.get();
        const std::lock_guard lock(mutex);
        requests.emplace(created, std::move(request));
        return created;
    }

    std::unique_ptr<Request> take(Request* request)
    {
        const std::lock_guard lock(mutex);
        // The request must still be in this store. extract() gives an empty node for an unknown
        // pointer, and that has no mapped() value, so a request can be taken only once.
        return std::move(requests.extract(request).mapped());
    }

private:
    std::mutex mutex;
    std::unordered_map<Request*, std::unique_ptr<Request>> requests;
};

} // namespace quorlan
