// The interfaces of the HTTP engines. Both sides of the module boundary rely on the order of the virtual functions;
// those named reservedN only hold place N.
#pragma once

#include <QHostAddress>
#include <QNetworkProxy>
#include <QUrl>
#include <QVariantMap>

#include <functional>

/// Header values are texts or byte arrays.
using HttpHeaderMap = QMap<QString, QVariant>;

enum class HttpMethod : int { None = 0, Head = 1, Get = 2, Put = 3, Post = 4, Delete = 5, Custom = 7 };

/// "GET" and the like; "UNKNOWN" for a code that names no method.
constexpr const char* httpMethodName(HttpMethod method)
{
    switch (method) {
    case HttpMethod::Head:
        return "HEAD";
    case HttpMethod::Get:
        return "GET";
    case HttpMethod::Put:
        return "PUT";
    case HttpMethod::Post:
        return "POST";
    case HttpMethod::Delete:
        return "DELETE";
    default:
        return "UNKNOWN";
    }
}

enum class HttpVersion : int { Default = 0, Http11 = 2, Http2 = 4 };

/// The values of INetworkReply::error() that have a meaning outside the engine.
namespace EngineError {
constexpr int None = 0;
constexpr int NotAvailable = 2;
constexpr int MalformedUrl = 3;
constexpr int ProxyNotResolved = 5;
constexpr int HostNotResolved = 6;
constexpr int ConnectFailed = 7;
constexpr int Http2 = 16;
constexpr int TimedOut = 28;
constexpr int Aborted = 42;
constexpr int BadRequest = 43;
constexpr int InterfaceFailed = 45;
constexpr int SendFailed = 55;
constexpr int LoginDenied = 67;
constexpr int NotReady = 81;
constexpr int NoConnection = 89;
constexpr int Http2Stream = 92;
constexpr int ReplyTooLarge = 95;
} // namespace EngineError

/// Owned by the engines. A request made by one engine may be sent by the other, and must not be touched once sent,
/// except through its reply.
struct INetworkRequest
{
    virtual void reserved0() {}
    virtual void reserved1() {}
    virtual QUrl url() const = 0;
    virtual void setHeaders(const HttpHeaderMap& headers) = 0;
    virtual void setExtraParams(const HttpHeaderMap& params) = 0;
    virtual void reserved5() {}
    virtual void setBody(const QByteArray& body, const QString& contentType) = 0;
    virtual void reserved7() {}
    virtual void reserved8() {}
    virtual void reserved9() {}
    virtual void setTimeout(qint64 milliseconds) = 0;
    virtual void reserved11() {}
    virtual void reserved12() {}
    virtual void reserved13() {}
    virtual QString requestKey() const = 0;
    virtual void reserved15() {}
    virtual QString operationName() const = 0;
    virtual void setParams(const QVariantMap& params) = 0;
    virtual const QVariantMap& params() const = 0;
    virtual HttpMethod operation() const = 0;
    virtual qint64 retryTimes() const = 0;
    virtual void reserved21() {}
    virtual void reserved22() {}
    virtual void setHttpVersion(HttpVersion version) = 0;

    /// Pins the connection with "host:port:address"; an empty text clears the pin.
    virtual void setResolveEntry(const QString& entry) = 0;

protected:
    ~INetworkRequest() = default;
};

/// Valid while the reply handler runs.
struct INetworkReply
{
    virtual HttpHeaderMap headers() const = 0;
    virtual void reserved1() {}
    virtual int error() const = 0;

    /// A QNetworkReply::NetworkError.
    virtual int networkError() const = 0;
    virtual int httpStatusCode() const = 0;
    virtual void reserved5() {}
    virtual QByteArray body() const = 0;
    virtual void reserved7() {}
    virtual void reserved8() {}
    virtual quint64 id() const = 0;
    virtual INetworkRequest* request() const = 0;
    virtual qint64 elapsed() const = 0;
    virtual QHostAddress peerAddress() const = 0;

protected:
    ~INetworkReply() = default;
};

using NetworkReplyHandler = std::function<void(INetworkReply*)>;

/// May be called from any thread. Replies are reported on a thread of the engine, never from inside send() or abort().
struct INetworkManager
{
    virtual void setAppName(const QString& /*name*/) {}
    virtual void reserved1() {}
    virtual void reserved2() {}
    virtual void reserved3() {}
    virtual void reserved4() {}
    virtual void setMaxRequestConnections(int count) = 0;

    /// 0 leaves the limit to the engine.
    virtual void setMaxHostConnections(int count) = 0;
    virtual void reserved7() {}
    virtual void reserved8() {}
    virtual void reserved9() {}

    /// These two replace each other's handler.
    virtual void setFinishedCallback(const NetworkReplyHandler& handler) = 0;
    virtual void setFinishedHandler(QObject* context, NetworkReplyHandler handler) = 0;

    /// Null when no request can be made.
    virtual INetworkRequest* createRequest(const QUrl& url, HttpMethod method, const QString& requestKey) = 0;
    virtual INetworkRequest* createRequestFromText(const QString& url, HttpMethod method,
                                                   const QString& requestKey) = 0;
    virtual quint64 reserved14() { return 0; }
    virtual quint64 reserved15() { return 0; }

    /// The id that the reply will carry, or 0 when nothing was sent: then the request is still its engine's, and may be
    /// sent again.
    virtual quint64 send(INetworkRequest* request) = 0;
    virtual quint64 reserved17(const QString& /*url*/) { return 0; }
    virtual quint64 reserved18(const QString& /*url*/) { return 0; }
    virtual quint64 reserved19() { return 0; }
    virtual quint64 reserved20(const QString& /*url*/) { return 0; }
    virtual quint64 reserved21() { return 0; }
    virtual quint64 reserved22(const QString& /*url*/) { return 0; }
    virtual quint64 reserved23() { return 0; }
    virtual quint64 reserved24(const QString& /*url*/) { return 0; }

    /// False when the request is unknown or already answered.
    virtual bool abort(const quint64& id) = 0;
    virtual void reserved26() {}
    virtual void reserved27() {}
    virtual void setProxy(const QNetworkProxy& proxy) = 0;
    virtual QNetworkProxy proxy() const = 0;
    virtual void reserved30() {}
    virtual void reserved31() {}
    virtual void reserved32() {}
    virtual void reserved33() {}
    virtual void reserved34() {}
    virtual void reserved35() {}
    virtual void reserved36() {}

    /// Waits for a running reply handler, then destroys the engine. Must not be called from the handler.
    virtual void release() = 0;
    virtual void reserved38() {}
    virtual void reserved39() {}

protected:
    ~INetworkManager() = default;
};

/// Lets a std::unique_ptr own an engine.
struct NetworkManagerReleaser
{
    void operator()(INetworkManager* manager) const { manager->release(); }
};

/// The form of `createNetworkManager` in the module "quorlan" and of `createNetwork2Manager` in "quorlan2".
using CreateNetworkManagerFunction = void(const QString& appName, const QString& version, const QString& userAgent,
                                          const QString& extra, INetworkManager** out);
