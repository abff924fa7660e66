#include "core/module_getter.h"
#include "scripted_engine.h"
#include "smartnet/engine_choice.h"
#include "smartnet/network_manager.h"
#include "transport_fixture.h"

namespace test {
namespace {

using scripted::Engine;
using scripted::Outcome;

class SecondEngine : public TransportTest
{
protected:
    static void enable(const QString& moreItems = R"("allowedURLs": [])")
    {
        setCenterGroup(83733, R"({"quorlan2EnableV2": true, )" + moreItems + '}');
    }

    /// With the scripted engines: the path "/second" goes to the second.
    void splitTraffic()
    {
        scripted::install();
        enable(R"("allowedURLs": ["http://127.0.0.1/second"])");
    }

    Engine engineOfNextCall(Outcome outcome = {})
    {
        scripted::play({outcome});
        send();
        return scripted::attempts().at(0).engine;
    }
};

TEST_F(SecondEngine, RealModuleTakesOverUntilItHasFailedTooOften)
{
    const auto threadOfNextCall = [this] {
        const auto receiver = begin();
        receiver->await();
        return receiver->thread;
    };
    const QThread* first = threadOfNextCall();
    enable();
    EXPECT_NE(threadOfNextCall(), first);
    server.answerWith(HttpReply("", 500)); // No failure of the engine.
    EXPECT_NE(threadOfNextCall(), first);
    server.answerWith(HttpReply::Fault::CutOff);
    for (int failure = 0; failure < 3; ++failure)
        EXPECT_NE(threadOfNextCall(), first);
    EXPECT_EQ(threadOfNextCall(), first);
}

TEST_F(SecondEngine, ToleranceCountsItsOwnFailuresForTheWholeProcess)
{
    scripted::install();
    enable(R"("failureTolerance": 0)");
    EXPECT_EQ(engineOfNextCall(EngineError::ConnectFailed), Engine::First);
    EXPECT_EQ(scripted::liveEngines(), 1);

    enable(R"("failureTolerance": 1)");
    EXPECT_EQ(engineOfNextCall(EngineError::Aborted), Engine::Second);
    EXPECT_EQ(engineOfNextCall(EngineError::ConnectFailed), Engine::Second);
    KNubeoApiModule::instance().stop();
    EXPECT_EQ(scripted::liveEngines(), 0);
    EXPECT_EQ(engineOfNextCall(), Engine::First);

    enable(R"("failureTolerance": -1)");
    EXPECT_EQ(engineOfNextCall(), Engine::Second);
}

TEST_F(SecondEngine, ListNamesHostsPathsAndPatterns)
{
    enable(R"("allowedURLs": ["https://a.test", "https://b.test/x", "https://c.test/x/{id}/z"])");
    smartnet::registerQuorlan2Config();
    for (const char* url : {"https://a.test:8443/any", "https://b.test/x?q=1", "https://c.test/x/7/z/"})
        EXPECT_TRUE(smartnet::isQuorlan2Eligible(QUrl(url))) << url;
    for (const char* url : {"http://a.test", "https://b.test/x/", "https://c.test/x/z", "https://c.test/x/7/z/more",
                            "https://c.test/X/7/z"})
        EXPECT_FALSE(smartnet::isQuorlan2Eligible(QUrl(url))) << url;
}

TEST_F(SecondEngine, MissingModuleLeavesTheRequestToTheFirst)
{
    setProfile(R"({"pluginModules": {"quorlan2": "libm.so.6"}})"); // It loads, but lacks the export.
    enable();
    EXPECT_EQ(send().resultState, ResultState::Ok);
}

TEST_F(SecondEngine, RequestThatItMadeMayGoOutOnTheFirst)
{
    enable();
    const smartnet::NetworkManagerPtr manager = smartnet::createSNNetworkManager({}, {}, {}, {});
    INetworkRequest* made = manager->createRequest(server.url(), HttpMethod::Get, {});
    enable(R"("failureTolerance": 0)");
    EXPECT_EQ(manager->send(made), 1U);
    EXPECT_TRUE(runUntil([this] { return server.requestCount() == 1; }));
}

TEST_F(SecondEngine, GetsTheProxyFromItsFirstRequestOn)
{
    scripted::install();
    enable();
    for (const int port : {81, 82}) {
        setProfile(fillText(R"({"accountProperties": {"networkProxy": {"proxyType": 1, "proxyPort": %1}}})", port));
        EXPECT_EQ(engineOfNextCall(), Engine::Second);
        EXPECT_EQ(scripted::attempts().at(0).proxy.port(), port);
    }
}

TEST_F(SecondEngine, ReplyThatOutrunsItsIdReachesItsOwnCall)
{
    // The second engine's first id, 1, is also the manager's id of the call that is still waiting.
    splitTraffic();
    scripted::play({Outcome::Never, Outcome::BeforeSendReturns, Outcome::BeforeSendReturns});
    const auto waiting = begin();
    for (const char* path : {"/second", "/first"}) {
        request.part.path = path;
        EXPECT_EQ(send().resultData, path);
    }
    EXPECT_EQ(waiting->count, 0);
}

TEST_F(SecondEngine, CallbacksOnBothEnginesMayStopAtOnce)
{
    splitTraffic();
    std::atomic<int> inside{0};
    const auto meetAndStop = [&] {
        for (++inside; inside < 2;)
            std::this_thread::yield();
        KNubeoApiModule::instance().stop();
    };
    const auto first = begin(meetAndStop);
    request.part.path = "/second";
    const auto second = begin(meetAndStop);
    first->await();
    second->await();
    EXPECT_TRUE(runUntil([] { return scripted::liveEngines() == 0; }));
}

TEST_F(SecondEngine, ProcessEndWaitsForAStopThatACallbackHasBegun)
{
    // The slow callback on one engine holds up the stop that the other engine's callback makes.
    splitTraffic();
    KNubeoApiModule& module = KNubeoApiModule::instance();
    std::atomic<bool> delivering{false};
    const auto slow = begin([&] {
        delivering = true;
        while (module.isStarted())
            std::this_thread::yield();
        std::this_thread::sleep_for(100ms);
    });
    ASSERT_TRUE(runUntil([&] { return delivering.load(); }));
    request.part.path = "/second";
    const auto stopper = begin([&] { module.stop(); });
    ASSERT_TRUE(runUntil([&] { return !module.isStarted(); }));

    // What the library does when the process ends.
    module.stop();
    ModuleGetter::instance().releaseRetired();
    EXPECT_EQ(scripted::liveEngines(), 0);
    stopper->await();
}

} // namespace
} // namespace test
