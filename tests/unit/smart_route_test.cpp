#include "scripted_engine.h"
#include "smartnet/smart_route.h"
#include "tls_server.h"
#include "transport_fixture.h"

#include <future>

namespace test {
namespace {

using scripted::Outcome;

class SmartRoute : public TransportTest
{
protected:
    SmartRoute()
    {
        setProfile(R"({"managedConfig": {"SmartNetworkSwitch": true},
                       "routingNodes": {"service.test": [{"address": "127.0.0.9", "type": 4},
                                                         {"address": "127.0.0.1", "type": 5}]}})");
        setCenterGroup(71514, R"({"enable": true})");
        request.part.host = "http://service.test";
    }

    /// With the scripted engines.
    QString pinOfNextCall(Outcome outcome = {})
    {
        scripted::install();
        scripted::play({outcome});
        NubeoApiResult result = send();
        const QString pin = scripted::attempts().back().resolveEntry;
        EXPECT_EQ(result.headerMap["useSmartNetwork"], pin.isEmpty() ? "false" : "true");
        return pin;
    }

    std::vector<UsageEvent> events() const { return usageEvents("brevane_quorlan_rpc"); }
};

TEST_F(SmartRoute, PinsANodeReportsItAndPassesOverOneThatFailed)
{
    // Nothing resolves this name, and nothing listens at the first node.
    const QString origin = QString("service.test:%1").arg(server.port());
    request.part.host = "http://ann:password@" + origin;
    request.part.query = "token=secret";
    request.useSmartNetwork = true;
    request.bizSource = "editor";
    EXPECT_EQ(send().quorLanError, EngineError::ConnectFailed);
    EXPECT_EQ(sendAndSee().headers["host"], origin);

    const std::vector<UsageEvent> posted = events();
    ASSERT_EQ(posted.size(), 4U);
    for (const UsageEvent& event : posted) {
        expectEntries(event.fields, {{"url", "http://" + origin + "/a"},
                                     {"requestkey", "probe"},
                                     {"bizsource", "editor"},
                                     {"operation", "GET"},
                                     {"appid", "nubeoapi"},
                                     {"protocol", "0"},
                                     {"version", "1.0"}});
    }
    expectEntries(posted[0].fields, {{"stage", "start"}, {"ip", "127.0.0.9"}, {"nodetype", "4"}, {"pb", "1000"}});
    expectEntries(posted[1].fields, {{"stage", "finish"},
                                     {"traceid", posted[0].fields["traceid"]},
                                     {"result", "0"},
                                     {"errorcode", "7"},
                                     {"qterror", "1"},
                                     {"pb", "100"}});
    expectEntries(posted[3].fields,
                  {{"ip", "127.0.0.1"}, {"nodetype", "5"}, {"result", "1"}, {"httpstatuscode", "200"}, {"pb", "1000"}});
    EXPECT_THAT(posted[2].fields["traceid"].toStdString(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(posted[2].fields["traceid"], posted[0].fields["traceid"]);
}

TEST_F(SmartRoute, SuccessBringsAFailedNodeBack)
{
    ScriptedServer node("127.0.0.9");
    std::promise<void> release;
    node.answerWith([released = release.get_future().share()](const HttpRequest& seen) {
        if (seen.target != "/slow")
            return HttpReply(HttpReply::Fault::Silence);
        released.wait();
        return HttpReply();
    });
    request.part.host = QString("http://service.test:%1").arg(node.port());
    request.part.path = "/slow";
    const auto slow = begin();
    request.part.path = "/lost";
    request.timeout = 20;
    EXPECT_EQ(send().quorLanError, EngineError::TimedOut);
    release.set_value();
    EXPECT_EQ(slow->await().resultState, ResultState::Ok);

    send();
    EXPECT_EQ(events().back().fields["ip"], "127.0.0.9");
}

TEST_F(SmartRoute, PinnedTlsIsVerifiedByNameAndThePinEndsWithItsRequest)
{
    const TlsServer tls(server.url());
    tls.trust();
    setProfile(R"({"routingNodes": {"service.test": [{"address": "127.0.0.1"}],
                                    "127.0.0.1": [{"address": "127.0.0.9"}]}})");
    request.part.host = tls.url("service.test");
    EXPECT_EQ(send().resultState, ResultState::Ok);

    request.part.host = tls.url();
    EXPECT_EQ(send().quorLanError, EngineError::ConnectFailed);
    EXPECT_EQ(send().resultState, ResultState::Ok);
}

TEST_F(SmartRoute, OnlyConnectionFailuresCountAgainstANode)
{
    for (const int error : {22, 42, 55, 28})
        EXPECT_EQ(pinOfNextCall(error), "service.test:80:127.0.0.9") << error;
    EXPECT_EQ(pinOfNextCall(6), "service.test:80:127.0.0.1");
    EXPECT_EQ(pinOfNextCall(), "");
}

TEST_F(SmartRoute, RequestThatIsRefusedWithItsPinGoesOutWithout)
{
    EXPECT_EQ(pinOfNextCall(Outcome::Refused), "");
    EXPECT_EQ(scripted::attempts().size(), 2U);
    EXPECT_THAT(events(), testing::IsEmpty());
}

TEST_F(SmartRoute, ReplyThatOutrunsItsIdIsStillReported)
{
    pinOfNextCall(Outcome::BeforeSendReturns);
    ASSERT_EQ(events().size(), 2U);
    EXPECT_EQ(events()[1].fields["stage"], "finish");
}

TEST_F(SmartRoute, CentreDecidesWhichRequestsTakeIt)
{
    const struct
    {
        const char* items;
        bool asks, pinned;
    } cases[] = {
        {R"({"enable": true})", false, true},
        {R"({"enable": true, "nubeoEnableV2": false})", false, false},
        {R"({"enable": true, "nubeoEnableV2": false})", true, true},
        {R"({"nubeoEnableV2": true})", true, false},
    };
    setProfile(R"({"userSampled": false})");
    for (const auto& [items, asks, pinned] : cases) {
        setCenterGroup(71514, items);
        request.useSmartNetwork = asks;
        EXPECT_EQ(!pinOfNextCall().isEmpty(), pinned) << items << asks;
    }
    EXPECT_THAT(events(), testing::IsEmpty());
}

TEST_F(SmartRoute, UserCanSwitchItOff)
{
    setProfile(R"({"settings": {"Office/6.0/Common/disablecustomresolver": true}})");
    EXPECT_EQ(pinOfNextCall(), "");
}

TEST_F(SmartRoute, HostMustSupportIt)
{
    setProfile(R"({"managedConfig": {}})");
    EXPECT_EQ(pinOfNextCall(), "");
}

TEST(ResolveEntry, NamesHostPortAndAddress)
{
    const auto entry = [](const char* url, const char* address) {
        return smartnet::buildResolveEntry(QUrl(url), QHostAddress(address));
    };
    EXPECT_EQ(entry("https://a.test/x", "192.0.2.1"), "a.test:443:192.0.2.1");
    EXPECT_EQ(entry("http://a.test:81", "2001:db8::1"), "a.test:81:[2001:db8::1]");
    EXPECT_EQ(entry("ftp://a.test", "192.0.2.1"), "");
    EXPECT_EQ(entry("https://a.test", ""), "");
}

} // namespace
} // namespace test
