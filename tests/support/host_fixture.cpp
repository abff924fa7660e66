/*
 * Drives the library as a host would: it runs Qt's event loop while calls are under way, turns
 * Thrift records into compact-protocol bytes and back, and collects log lines and usage events. A
 * call made through LibraryTest encodes its argument, passes it on with a Receiver, and runs the
 * event loop until that Receiver has counted a result. The fixture's observer fills the log and
 * the events under one mutex, which their readers take too.
 */
#include "host_fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

#include <thrift/protocol/TCompactProtocol.h>
#include <thrift/transport/TBufferTransports.h>

void PrintTo(const QString& value, std::ostream* out)
{
    *out << testing::PrintToString(value.toStdString());
}

void PrintTo(const QByteArray& value, std::ostream* out)
{
    *out << testing::PrintToString(value.toStdString());
}

void PrintTo(const QJsonValue& value, std::ostream* out)
{
    *out << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).chopped(1).mid(1).toStdString();
}

void PrintTo(const QJsonObject& value, std::ostream* out)
{
    PrintTo(QJsonValue(value), out);
}

namespace test {

using apache::thrift::protocol::TCompactProtocol;
using apache::thrift::transport::TMemoryBuffer;

QJsonObject json(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // Text that is no JSON object fails the test but does not stop it: the caller goes on with an
    // empty object.
    EXPECT_TRUE(document.isObject()) << text.toStdString();
    return document.object();
}

bool runUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    QTimer tick; // The condition may come true on another thread, without an event.
    tick.start(1);
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // limit of zero.
    for (const QDeadlineTimer deadline(limit); !condition();) {
        if (deadline.hasExpired())
            return false;
        // This sleeps until there is an event. The 1 ms timer supplies one, so that both the
        // condition and the deadline are looked at again.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void runFor(std::chrono::milliseconds time)
{
    // The condition never holds, so the whole time passes. The result is always false and is
    // dropped on purpose.
    std::ignore = runUntil([] { return false; }, time);
}

QByteArray encode(const apache::thrift::TBase& record)
{
    const auto buffer = std::make_shared<TMemoryBuffer>();
    TCompactProtocol protocol(buffer);
    record.write(&protocol);
    return QByteArray::fromStdString(buffer->getBufferAsString());
}

void decodeInto(const std::string& bytes, apache::thrift::TBase& record)
{
    const auto buffer = std::make_shared<TMemoryBuffer>();
    buffer->write(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    TCompactProtocol protocol(buffer);
    record.read(&protocol);
}

void Receiver::onResult(const QByteArray& bytes)
{
    decodeInto(bytes.toStdString(), result);
    thread = QThread::currentThread();
    if (whileReceiving)
        whileReceiving();
    // Raised last: await() reads the result as soon as the count is above 0, perhaps on another
    // thread, so the result and the thread must be in place by then.
    ++count;
}

NubeoApiResult Receiver::await()
{
    if (runUntil([this] { return count > 0; }))
        return result;
    throw std::runtime_error("the call was not answered");
}

HostTest::HostTest()
{
    observer.log = [this](bool error, const QString& tag, const QString& text) {
        EXPECT_EQ(tag, "nubeoapi");
        const std::lock_guard lock(mutex);
        log.append((error ? "error " : "info ") + text);
    };
    observer.usageEvent = [this](const QString& name, const HostUsageReporter::Fields& fields) {
        const std::lock_guard lock(mutex);
        events.push_back({name, fields});
    };
    standin::setObserver(observer);

    setProfile(R"({
        "managedConfig": {"DriveDomain": true, "PlusDomain": true},
        "accountSdk": ["nubeoapi_plg_1"],
        "account": {"userId": "1001", "accessId": "login-id", "secretKey": "login-secret", "skey": "sid-1",
                    "sids": "sids-1"}
    })");
    standin::updateProfile({{"accountUrl", server.url()}});
    serveDomains({"drive"});
}

HostTest::~HostTest()
{
    // The installed functions capture this fixture, so they are replaced before its members are
    // destroyed.
    standin::setObserver({});
}

void HostTest::serveDomains(const QStringList& keys)
{
    for (const QString& key : keys)
        domains.insert(key, server.url());
    // The whole map is sent each time, because an update replaces the top-level key: after
    // "drive", adding "plus" sends both.
    standin::updateProfile({{"domains", domains}});
}

void HostTest::setSetting(const QString& key, const QJsonValue& value)
{
    standin::updateProfile({{"settings", QJsonObject{{"QUARNCloud/usercenter/nubeoapi/" + key, value}}}});
}

QStringList HostTest::logLines() const
{
    const std::lock_guard lock(mutex);
    return log;
}

std::vector<UsageEvent> HostTest::usageEvents(const QString& name) const
{
    const std::lock_guard lock(mutex);
    std::vector<UsageEvent> named;
    std::copy_if(events.begin(), events.end(), std::back_inserter(named),
                 [&](const UsageEvent& event) { return event.name == name; });
    return named;
}

std::shared_ptr<Receiver> LibraryTest::begin(const QString& operation, const QByteArray& args)
{
    auto receiver = std::make_shared<Receiver>();
    library.call(operation, args, receiver);
    return receiver;
}

NubeoApiResult LibraryTest::call(const QString& operation, const apache::thrift::TBase& arg)
{
    // A failed start is recorded as a test failure, but the call is made all the same.
    EXPECT_TRUE(library.init());
    return begin(operation, encode(arg))->await();
}

} // namespace test
