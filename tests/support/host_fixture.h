#pragma once

#include "library_loader.h"
#include "scripted_server.h"
#include "standin/host.h"

#include <nubeoapi/records/base_types.h>

#include <QJsonObject>
#include <QThread>

#include <gmock/gmock.h>

#include <atomic>

// For GoogleTest's messages.
void PrintTo(const QString& value, std::ostream* out);
void PrintTo(const QByteArray& value, std::ostream* out);
void PrintTo(const QJsonValue& value, std::ostream* out);
void PrintTo(const QJsonObject& value, std::ostream* out);

namespace test {

using nubeoapi::NubeoApiResult;
namespace ResultState = nubeoapi::ResultState;

QJsonObject json(const QString& text);

/// Runs the event loop until the condition holds. False when it still does not after the limit.
[[nodiscard]] bool runUntil(const std::function<bool()>& condition,
                            std::chrono::milliseconds limit = std::chrono::seconds(60));

/// Runs the event loop for a while, to show that something does not happen.
void runFor(std::chrono::milliseconds time);

QByteArray encode(const apache::thrift::TBase& record);
void decodeInto(const std::string& bytes, apache::thrift::TBase& record);

template <class Record>
Record decode(const std::string& bytes)
{
    Record record;
    decodeInto(bytes, record);
    return record;
}

/// A callback that keeps what it receives.
class Receiver final : public INubeoApiCallback
{
public:
    bool isCanceled() override { return canceled; }
    void onResult(const QByteArray& bytes) override;

    /// Waits for the result. A missing one fails the test.
    NubeoApiResult await();

    std::function<void()> whileReceiving; ///< Runs inside onResult.
    std::atomic<bool> canceled{false};
    std::atomic<int> count{0};
    NubeoApiResult result;     ///< Valid once `count` is not 0.
    QThread* thread = nullptr; ///< Where the result arrived.
};

struct UsageEvent
{
    QString name;
    HostUsageReporter::Fields fields;
};

/// A host with user 1001 logged in, whose "drive" domain and account URL are `server`.
class HostTest : public testing::Test
{
protected:
    HostTest();
    ~HostTest() override;

    /// Replaces top-level keys of the profile.
    static void setProfile(const QString& changes) { standin::updateProfile(json(changes)); }

    /// Lets `server` serve these domain keys too.
    void serveDomains(const QStringList& keys);

    /// Stores a value of KNubeoApiSetting.
    static void setSetting(const QString& key, const QJsonValue& value);

    /// The log so far, each line after "error " or "info ".
    QStringList logLines() const;
    std::vector<UsageEvent> usageEvents(const QString& name) const;

    ScriptedServer server;
    standin::Observer observer; ///< As installed. To watch more, extend it and install it again.

private:
    QJsonObject domains;
    mutable std::mutex mutex;
    QStringList log;
    std::vector<UsageEvent> events;
};

/// Such a host with the built library loaded.
class LibraryTest : public HostTest
{
protected:
    ~LibraryTest() override { library.free(); }

    /// Makes the call, with the library as it is.
    std::shared_ptr<Receiver> begin(const QString& operation, const QByteArray& args);

    /// Starts the library if need be, makes the call and waits for its result.
    NubeoApiResult call(const QString& operation, const apache::thrift::TBase& arg);

    const Library& library = loadLibrary();
};

} // namespace test
