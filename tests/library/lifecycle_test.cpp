// Starting and stopping. The sanitizer build is what sees the leaks and the uses after free.
#include "host_fixture.h"
#include "tls_server.h"

#include "host/runtime.h"

#include <nubeoapi/records/file_info_types.h>

#include <QCoreApplication>
#include <QDir>

#include <future>

namespace test {
namespace {

using namespace std::chrono_literals;

class Lifecycle : public LibraryTest
{
protected:
    Lifecycle()
    {
        server.answerWith([](const HttpRequest& request) {
            return request.target.contains("unanswered") ? HttpReply::Fault::Silence : HttpReply();
        });
    }

    std::shared_ptr<Receiver> beginCall(const char* fileId = "7")
    {
        nubeoapi::clouddoc::GetInfoArg arg;
        arg.fileId = fileId;
        return begin("clouddocfile.getInfo", encode(arg));
    }

    /// A call whose request the server has, and will never answer.
    std::shared_ptr<Receiver> callInFlight()
    {
        const size_t before = server.requestCount();
        auto receiver = beginCall("unanswered");
        EXPECT_TRUE(runUntil([&] { return server.requestCount() > before; }));
        return receiver;
    }

    static std::ptrdiff_t engineThreads()
    {
        const QDir threads("/proc/self/task");
        const QStringList ids = threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return std::count_if(ids.begin(), ids.end(), [&](const QString& id) {
            QFile name(threads.filePath(id + "/comm"));
            return name.open(QIODevice::ReadOnly) && name.readAll() == "quorlan\n";
        });
    }

    /// Runs the event loop until the function, on a thread of its own, has returned.
    static void onAnotherThread(const std::function<void()>& function)
    {
        const std::future<void> done = std::async(std::launch::async, function);
        ASSERT_TRUE(runUntil([&] { return done.wait_for(0s) == std::future_status::ready; }));
    }
};

TEST_F(Lifecycle, StartsStopsAndStartsAgain)
{
    QStringList runs;
    observer.moduleRun = [&](const QString& name) { runs.append(name); };
    standin::setObserver(observer);

    for (int round = 0; round < 2; ++round) {
        library.free();
        const auto early = beginCall();
        ASSERT_EQ(early->count, 1);
        EXPECT_EQ(early->result.resultState, ResultState::NotStarted);
        EXPECT_EQ(early->result.message, "nubeoapi not initialized");

        EXPECT_TRUE(library.init());
        EXPECT_TRUE(library.init());
        EXPECT_TRUE(runUntil([] { return engineThreads() == 0; }));
        const auto receiver = beginCall();
        EXPECT_EQ(receiver->await().resultState, ResultState::Ok);
        EXPECT_NE(receiver->thread, QThread::currentThread());
        EXPECT_EQ(engineThreads(), 1);
        library.free();
    }
    EXPECT_EQ(runs.count("nubeoapi"), 4);
    EXPECT_TRUE(HostCloudSettings(QSettings::UserScope).value("usercenter/overFileSizeUpload_nubeo").toBool());
}

TEST_F(Lifecycle, CallsInFlightReceiveNothingWhicheverThreadStops)
{
    library.init();
    const auto stoppedHere = callInFlight();
    library.free();

    onAnotherThread(library.init);
    const auto stoppedThere = callInFlight();
    onAnotherThread(library.free);

    library.init();
    EXPECT_EQ(beginCall()->await().resultState, ResultState::Ok);
    EXPECT_EQ(stoppedHere->count, 0);
    EXPECT_EQ(stoppedThere->count, 0);
}

TEST_F(Lifecycle, CallStillQueuedAtStopEndsWithAnEngineError)
{
    library.init();
    const auto queued = beginCall();
    library.free();
    EXPECT_EQ(queued->await().resultState, ResultState::EngineError);
    EXPECT_EQ(server.connectionCount(), 0U);

    // This one never sees the event loop again.
    library.init();
    beginCall();
}

TEST_F(Lifecycle, CallbackMayStop)
{
    library.init();
    const auto bystander = callInFlight();
    const auto stopper = beginCall();
    stopper->whileReceiving = library.free;
    stopper->await();

    EXPECT_EQ(beginCall()->await().resultState, ResultState::NotStarted);
    EXPECT_TRUE(runUntil([] { return engineThreads() == 0; }));
    EXPECT_EQ(bystander->count, 0);
}

TEST_F(Lifecycle, CallbackOfACallThatWasNotSentMayStop)
{
    library.init();
    const auto stopper = beginCall("..");
    stopper->whileReceiving = library.free;
    EXPECT_EQ(stopper->await().resultState, ResultState::EngineError);
    EXPECT_EQ(beginCall()->await().resultState, ResultState::NotStarted);
}

TEST_F(Lifecycle, CallbackMayRestart)
{
    library.init();
    for (int round = 0; round < 10; ++round) {
        const auto receiver = beginCall();
        receiver->whileReceiving = [this] {
            library.free();
            library.init();
            library.free();
            library.init();
        };
        ASSERT_EQ(receiver->await().resultState, ResultState::Ok);
    }
    EXPECT_TRUE(runUntil([] { return engineThreads() == 0; }));
}

TEST_F(Lifecycle, CallbackMayStopInsideAnEventLoopOfAnotherCallback)
{
    for (const bool innerStops : {true, false}) {
        library.init();
        const auto inner = std::make_shared<Receiver>();
        if (innerStops)
            inner->whileReceiving = library.free;
        const auto outer = beginCall();
        outer->whileReceiving = [&] {
            library.call("clouddocfile.getInfo", encode(nubeoapi::clouddoc::GetInfoArg()), inner);
            EXPECT_EQ(inner->await().resultState, ResultState::Ok);
            library.free();
        };
        outer->await();
        EXPECT_TRUE(runUntil([] { return engineThreads() == 0; }));
    }
}

TEST_F(Lifecycle, StopWaitsForAResultThatIsBeingDelivered)
{
    std::atomic<bool> delivering{false};
    library.init();
    const auto receiver = beginCall();
    receiver->whileReceiving = [&] {
        delivering = true;
        std::this_thread::sleep_for(100ms);
    };
    ASSERT_TRUE(runUntil([&] { return delivering.load(); }));
    library.free();
    EXPECT_EQ(receiver->count, 1);
}

TEST_F(Lifecycle, StartsRacingStopsLeaveTheLibraryWhole)
{
    const auto repeat = [](auto step) {
        return std::async(std::launch::async, [step] {
            for (int i = 0; i < 60; ++i) {
                step();
                std::this_thread::sleep_for(std::chrono::microseconds(i * 50));
            }
        });
    };
    std::vector<std::shared_ptr<Receiver>> receivers;
    onAnotherThread([&] {
        const std::future<void> racers[] = {repeat(library.init), repeat(library.init), repeat(library.free),
                                            repeat(library.free), repeat([&] { receivers.push_back(beginCall()); })};
    });

    // A start that was lost would leave the library started but unable to send.
    library.init();
    EXPECT_EQ(beginCall()->await().resultState, ResultState::Ok);
    library.free();
    EXPECT_TRUE(runUntil([] { return engineThreads() == 0; }));
    for (const auto& receiver : receivers)
        EXPECT_LE(receiver->count, 1);
}

/// A way to end, and whether the replies are counted: the counter is then one more process-wide object.
class ProcessEnd : public HostTest, public testing::WithParamInterface<std::tuple<const char*, bool>>
{};

TEST_P(ProcessEnd, IsCleanWithCallsInFlight)
{
    const auto [way, counting] = GetParam();
    if (counting) // The host reads the settings that this process stores.
        setProfile(R"({"settings": {"QUARNCloud/usercenter/enableCountRequest": true}})");
    const TlsServer tls(server.url());
    tls.trust();
    // Whether a reply is counted as the process's objects go is a matter of timing, which an exit on a thread of its
    // own meets most often: that host ends more than once.
    const int runs = counting && std::string_view(way) == "exit-on-another-thread" ? 8 : 1;
    for (int run = 0; run < runs && !HasFailure(); ++run) {
        QProcess host;
        host.start(QCoreApplication::applicationDirPath() + "/exiting-host", {way, tls.url()});
        ASSERT_TRUE(host.waitForFinished(60000));
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(host.exitCode(), 0);
        EXPECT_EQ(host.readAllStandardError(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, ProcessEnd,
                         testing::Combine(testing::Values("return", "return-leaving-application",
                                                          "return-while-callback-stops", "exit", "exit-in-callback",
                                                          "exit-on-another-thread"),
                                          testing::Bool()),
                         [](const auto& info) {
                             return QByteArray(std::get<0>(info.param))
                                 .replace('-', '_')
                                 .append(std::get<1>(info.param) ? "_counting" : "")
                                 .toStdString();
                         });

} // namespace
} // namespace test
