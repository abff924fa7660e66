// Includes nothing of the library's: the engine declares its request interface for itself.
#include "closed_request.h"
#include "closed_engine.h"

#include <QUrl>
#include <QVariantMap>

#include <atomic>

using HttpHeaderMap = QMap<QString, QVariant>;

// The library's name, slots and signatures, but for slots 0 and 1, which hold the destructor here.
struct INetworkRequest
{
    virtual ~INetworkRequest() = default;
    virtual QUrl url() const = 0;
    virtual void setHeaders(const HttpHeaderMap& headers) = 0;
    virtual void setExtraParams(const HttpHeaderMap& params) = 0;
    virtual void slot5() {}
    virtual void setBody(const QByteArray& body, const QString& contentType) = 0;
    virtual void slot7() {}
    virtual void slot8() {}
    virtual void slot9() {}
    virtual void setTimeout(qint64 milliseconds) = 0;
    virtual void slot11() {}
    virtual void slot12() {}
    virtual void slot13() {}
    virtual QString requestKey() const = 0;
    virtual void slot15() {}
    virtual QString operationName() const = 0;
    virtual void setParams(const QVariantMap& params) = 0;
    virtual const QVariantMap& params() const = 0;
    virtual int operation() const = 0;
    virtual qint64 retryTimes() const = 0;
    virtual void slot21() {}
    virtual void slot22() {}
    virtual void setHttpVersion(int version) = 0;
    virtual void setResolveEntry(const QString& entry) = 0;
};

namespace {

std::atomic<int> made{0};
std::atomic<int> destroyed{0};

struct Request final : INetworkRequest
{
    Request(QUrl url, int method, QString key) : target(std::move(url)), method(method), key(std::move(key)) { ++made; }
    ~Request() override { ++destroyed; }

    QUrl url() const override { return target; }
    void setHeaders(const HttpHeaderMap& /*headers*/) override {}
    void setExtraParams(const HttpHeaderMap& /*params*/) override {}
    void setBody(const QByteArray& /*body*/, const QString& /*contentType*/) override {}
    void setTimeout(qint64 /*milliseconds*/) override {}
    QString requestKey() const override { return key; }
    QString operationName() const override { return {}; }
    void setParams(const QVariantMap& value) override { parameters = value; }
    const QVariantMap& params() const override { return parameters; }
    int operation() const override { return method; }
    qint64 retryTimes() const override { return 0; }
    void setHttpVersion(int /*version*/) override {}
    void setResolveEntry(const QString& /*entry*/) override {}

    const QUrl target;
    const int method;
    const QString key;
    QVariantMap parameters;
};

} // namespace

namespace test::closed {

void* newRequest(const QUrl& url, int method, const QString& requestKey)
{
    return static_cast<INetworkRequest*>(new Request(url, method, requestKey));
}

void deleteRequest(void* request)
{
    delete static_cast<INetworkRequest*>(request);
}

int madeRequests()
{
    return made;
}

int destroyedRequests()
{
    return destroyed;
}

} // namespace test::closed
