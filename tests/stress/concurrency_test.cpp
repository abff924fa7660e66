#include "host_fixture.h"

#include <nubeoapi/records/file_info_types.h>

#include <QCoreApplication>

namespace test {
namespace {

using namespace std::chrono_literals;

/// Odd calls go to a second server, over the second engine. Each server answers with the call's own id.
class UnderLoad : public HostTest
{
protected:
    UnderLoad()
    {
        setProfile(R"({"configCenter": {"groups": {"83733": {
            "quorlan2EnableV2": true, "failureTolerance": -1, "allowedURLs": ["http://127.0.0.2"]}}}})");
        standin::setObserver({});
        server.answerWith(echo);
        secondServer.answerWith(echo);
    }

    ~UnderLoad() override { NubeoApiFree(); }

    static bool isReset(int id) { return id % 101 == 100; }

    static HttpReply echo(const HttpRequest& request)
    {
        const QByteArray id = request.target.split('/').value(3);
        HttpReply reply = isReset(id.toInt()) ? HttpReply(HttpReply::Fault::Reset) : HttpReply(id);
        reply.delay = id.toInt() % 13 == 0 ? 3ms : 0ms;
        return reply;
    }

    void call(int id, const std::shared_ptr<Receiver>& receiver) const
    {
        nubeoapi::clouddoc::GetFileInfoArg arg;
        arg.serverUrl = (id % 2 == 0 ? server : secondServer).url().toStdString();
        arg.fileId = std::to_string(id);
        arg.baseInfo.timeout = 120000;
        NubeoApiCall("clouddocfile.getFileInfo", encode(arg), receiver);
    }

    static std::string echoed(const NubeoApiResult& result)
    {
        return decode<nubeoapi::DirectJsonResult>(result.resultData).jsonValue;
    }

    ScriptedServer secondServer{"127.0.0.2"};
};

TEST_F(UnderLoad, EachCallGetsItsOwnReplyOnce)
{
    constexpr int threadCount = 8;
    constexpr int callCount = 20000;
    enum Fate { CancelledBefore, CancelledAfter, Dropped, FateCount = 23 };
    NubeoApiInit();

    std::vector<std::shared_ptr<Receiver>> receivers(callCount);
    std::atomic<int> finishedThreads{0};
    std::vector<std::thread> threads;
    threads.reserve(threadCount);
    for (int first = 0; first < threadCount; ++first) {
        threads.emplace_back([&, first] {
            std::shared_ptr<Receiver> doomed; // Dropped a few calls later, with its call under way.
            for (int id = first; id < callCount; id += threadCount) {
                const auto receiver = std::make_shared<Receiver>();
                receiver->canceled = id % FateCount == CancelledBefore;
                call(id, receiver);
                (id % FateCount == Dropped ? doomed : receivers[id]) = receiver;
                if (const int earlier = id - 50 * threadCount; earlier >= 0 && earlier % FateCount == CancelledAfter)
                    receivers[earlier]->canceled = true;
                std::this_thread::sleep_for(id % 5 == 0 ? 1ms : 0ms);
            }
            ++finishedThreads;
        });
    }
    EXPECT_TRUE(runUntil([&] { return finishedThreads == threadCount; }, 300s));
    for (std::thread& thread : threads)
        thread.join();

    std::set<QThread*> engineThreads;
    for (int id = 0; id < callCount; ++id) {
        if (id % FateCount <= Dropped)
            continue;
        const NubeoApiResult result = receivers[id]->await();
        ASSERT_EQ(result.resultState, isReset(id) ? ResultState::EngineError : ResultState::Ok) << id;
        ASSERT_EQ(echoed(result), isReset(id) ? "" : std::to_string(id));
        engineThreads.insert(receivers[id]->thread);
    }
    EXPECT_EQ(engineThreads.size(), 2U);

    NubeoApiFree();
    for (int id = 0; id < callCount; ++id) {
        const int most = id % FateCount == CancelledBefore ? 0 : 1;
        ASSERT_LE(receivers[id] ? receivers[id]->count.load() : 0, most) << id;
    }
}

TEST_F(UnderLoad, StopsRaceTheReplies)
{
    constexpr int roundCount = 200;
    constexpr int callCount = 24;
    enum Stopper { ThisThread, AnotherThread, TheCallback, StopperCount };

    for (int round = 0; round < roundCount; ++round) {
        ASSERT_TRUE(NubeoApiInit());
        const int stopper = round % StopperCount;
        const int repliesBeforeStop = 1 + round % (callCount / 2);
        std::atomic<int> replies{0};
        std::atomic<bool> stopped{false};
        const auto stop = [&] {
            NubeoApiFree();
            stopped = true;
        };

        std::vector<std::shared_ptr<Receiver>> receivers;
        for (int id = 0; id < callCount; ++id) {
            Receiver* receiver = receivers.emplace_back(std::make_shared<Receiver>()).get();
            receiver->whileReceiving = [&, receiver, id] {
                if (receiver->result.resultState != ResultState::Ok) // It was still queued at the stop.
                    return;
                EXPECT_FALSE(stopped);
                EXPECT_EQ(echoed(receiver->result), std::to_string(id));
                if (++replies == repliesBeforeStop && stopper == TheCallback)
                    stop();
            };
            call(id, receivers.back());
        }

        std::thread other([&] {
            for (int wait = 0; stopper == AnotherThread && wait < 600000 && replies < repliesBeforeStop; ++wait)
                std::this_thread::sleep_for(100us);
            if (stopper == AnotherThread)
                stop();
        });
        EXPECT_TRUE(runUntil([&] { return replies >= repliesBeforeStop; }));
        if (stopper == ThisThread)
            stop();
        other.join();
        ASSERT_TRUE(runUntil([&] { return stopped.load(); }));

        QCoreApplication::sendPostedEvents();
        for (const auto& receiver : receivers)
            ASSERT_LE(receiver->count, 1);
    }
}

} // namespace
} // namespace test
