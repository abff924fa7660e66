// Includes nothing of the library's: the engine declares its request interface for itself.
#include "closed_request.h"
#include "closed_engine.h"

#include <QUrl>
#include <QVariantMap>

#include <atomic>
#include <mutex>
#include <unordered_set>

using HttpHeaderMap = QMap<QString, QVariant>;

// The library's name, slots and signatures, but for slots 0 and 1, which hold the destructor here.
struct INetworkRequest
{
    // Under the Itanium C++ ABI one virtual destructor fills two table entries, so url() falls in
    // slot 2 and slot5() in slot 5. Declaration order alone sets the slots: adding, removing or
    // moving a virtual function here shifts those after it, and a call from the library would then
    // land on the wrong function.
    virtual ~INetworkRequest() = default;
    virtual QUrl url() const = 0;
    virtual void setHeaders(const HttpHeaderMap& headers) = 0;
    virtual void setExtraParams(const HttpHeaderMap& params) = 0;
    virtual void slot5() = 0;
    virtual void setBody(const QByteArray& body, const QString& contentType) = 0;
    virtual void slot7() = 0;
    virtual void slot8() = 0;
    virtual void slot9() = 0;
    virtual void setTimeout(qint64 milliseconds) = 0;
    virtual void slot11() = 0;
    virtual void slot12() = 0;
    virtual void slot13() = 0;
    virtual QString requestKey() const = 0;
    virtual void slot15() = 0;
    virtual QString operationName() const = 0;
    virtual void setParams(const QVariantMap& params) = 0;
    virtual const QVariantMap& params() const = 0;
    virtual int operation() const = 0;
    virtual qint64 retryTimes() const = 0;
    virtual void slot21() = 0;
    virtual void slot22() = 0;
    virtual void setHttpVersion(int version) = 0;
    virtual void setResolveEntry(const QString& entry) = 0;
};

namespace {

// Atomic, because they are raised and read without a lock. They only ever grow, so a test compares
// the two to see whether a request is left over.
std::atomic<int> made{0};
std::atomic<int> destroyed{0};

std::mutex placeholderMutex;
QStringList placeholderCalls;

std::mutex livingMutex;
std::unordered_set<const void*> living; ///< The requests made and not yet destroyed, as the engine sees them.

struct Request final : INetworkRequest
{
    Request(QUrl url, int method, QString key) : target(std::move(url)), method(method), key(std::move(key))
    {
        ++made;
        const std::lock_guard lock(livingMutex);
        // The set holds the address of the INetworkRequest part, the same pointer that
        // newRequest() hands out and deleteRequest() looks up.
        living.insert(static_cast<INetworkRequest*>(this));
    }

    ~Request() override
    {
        // Counted here rather than in deleteRequest(), so a request that the library destroys
        // through its own interface is counted too.
        ++destroyed;
        const std::lock_guard lock(livingMutex);
        // This runs before the memory is given back, so a new request at the same address cannot
        // find the old entry still in the set.
        living.erase(static_cast<INetworkRequest*>(this));
    }

    // The placeholder overrides do nothing but leave a note, so a wrong call shows up in
    // calledPlaceholders() instead of ending the process.
    void slot5() override { test::closed::notePlaceholderCall("request slot 5"); }
    void slot7() override { test::closed::notePlaceholderCall("request slot 7"); }
    void slot8() override { test::closed::notePlaceholderCall("request slot 8"); }
    void slot9() override { test::closed::notePlaceholderCall("request slot 9"); }
    void slot11() override { test::closed::notePlaceholderCall("request slot 11"); }
    void slot12() override { test::closed::notePlaceholderCall("request slot 12"); }
    void slot13() override { test::closed::notePlaceholderCall("request slot 13"); }
    void slot15() override { test::closed::notePlaceholderCall("request slot 15"); }
    void slot21() override { test::closed::notePlaceholderCall("request slot 21"); }
    void slot22() override { test::closed::notePlaceholderCall("request slot 22"); }

    QUrl url() const override { return target; }
    void setHeaders(const HttpHeaderMap& /*headers*/) override {}
    void setExtraParams(const HttpHeaderMap& /*params*/) override {}
    void setBody(const QByteArray& /*body*/, const QString& /*contentType*/) override {}
    void setTimeout(qint64 /*milliseconds*/) override {}
    QString requestKey() const override { return key; }
    QString operationName() const override { return {}; }
    void setParams(const QVariantMap& value) override { parameters = value; }
    // The reference is to the member, so it lasts only as long as the request, and its content
    // changes with the next setParams().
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
    // The cast comes before the conversion to void*, because deleteRequest() casts back to
    // INetworkRequest*, and a void* may only be turned back into the type that it came from.
    return static_cast<INetworkRequest*>(new Request(url, method, requestKey));
}

// One that the library has destroyed already is left alone: that destruction was counted, and a second would be
// undefined.
void deleteRequest(void* request)
{
    {
        // The inner block ends the lock before the delete: the destructor takes the same mutex,
        // which is not recursive. A null pointer is never in the set, so it returns here as well.
        const std::lock_guard lock(livingMutex);
        if (living.count(request) == 0)
            return;
    }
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

void notePlaceholderCall(const QString& slot)
{
    const std::lock_guard lock(placeholderMutex);
    // Two calls of slot5() leave a single "request slot 5". The list keeps the order of the first
    // calls.
    if (!placeholderCalls.contains(slot))
        placeholderCalls.append(slot);
}

QStringList calledPlaceholders()
{
    const std::lock_guard lock(placeholderMutex);
    return placeholderCalls;
}

} // namespace test::closed
