// Usage events, the error line and the request counter.
#undef QT_DISABLE_DEPRECATED_BEFORE // Hosts still use qrand().

#include "transport_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

namespace test {
namespace {

class UsageReports : public TransportTest
{
protected:
    /// The result event follows the callback, and a stop waits for it.
    NubeoApiResult sendAndSettle()
    {
        const NubeoApiResult result = send();
        KNubeoApiModule::instance().stop();
        return result;
    }

    static void setRates(int ok, int error)
    {
        for (const QString event : {"NubeoResult", "NubeoRPC"}) {
            setSetting(event + "OkRV", ok);
            setSetting(event + "ErrRV", error);
        }
    }

    std::vector<UsageEvent> resultEvents() const { return usageEvents("cloud_nubeoapi_result"); }
    std::vector<UsageEvent> rpcEvents() const { return usageEvents("cloud_perf_zorqrpc"); }
};

TEST_F(UsageReports, BothEventsDescribeTheCall)
{
    setRates(0, 1000);
    sendAndSettle();
    setProfile(R"({"account": {"userId": "1001", "memberTypes": [12]}})");
    server.answerWith(HttpReply(R"({"result": "gone", "msg": "No such file"})", 404));
    request.bizSource = "editor";
    const NubeoApiResult result = sendAndSettle();

    ASSERT_EQ(resultEvents().size(), 1U);
    expectEntries(resultEvents()[0].fields,
                  {{"reportver", "4.0"},
                   {"userid", "1001"},
                   {"usertype", "12"},
                   {"methodname", "quarn::nubeo::KNubeoApiBase::run::<lambda_1>::operator ()"},
                   {"ratio", "1"},
                   {"resultstate", "31"},
                   {"requestkey", "probe"},
                   {"message", "No such file"},
                   {"httpcode", "404"},
                   {"qnetworkerr", "203"},
                   {"result", "gone"},
                   {"appname", QCoreApplication::applicationName()}});
    ASSERT_EQ(rpcEvents().size(), 1U);
    expectEntries(rpcEvents()[0].fields,
                  {{"userid", "1001"},           {"usertype", "12"},
                   {"host", "127.0.0.1"},        {"api", "probe"},
                   {"resulttype", "3"},          {"qtcode", "0"},
                   {"httpcode", "404"},          {"rpcresult", "gone"},
                   {"ip", "127.0.0.1"},          {"duration", text(result.duration)},
                   {"httpmethod", "2"},          {"uri", "editor"},
                   {"pluginver", "1.0.0.1"},     {"samplerate", "1000"},
                   {"plugin", "nubeoapi"},       {"appname", QCoreApplication::applicationName()},
                   {"usesmartnetwork", "0"},     {"httpversion", "0"},
                   {"http2transportretry", "0"}, {"http2fallback", "0"},
                   {"schemaversion", "3"}});
}

TEST_F(UsageReports, OnlySuccessesAndNetworkFailuresAreSampled)
{
    setRates(250, -1);
    server.answerWith(HttpReply::Fault::Reset);
    sendAndSettle();
    EXPECT_THAT(resultEvents(), testing::IsEmpty());
    EXPECT_THAT(rpcEvents(), testing::IsEmpty());

    request.userId = "someone else";
    sendAndSettle();
    ASSERT_EQ(resultEvents().size(), 1U);
    expectEntries(resultEvents()[0].fields, {{"resultstate", "11"}, {"ratio", "1"}});

    // At one in four, 300 calls cannot all fall on one side.
    request.userId.clear();
    server.answerWith(HttpReply());
    for (int i = 0; i < 300; ++i) {
        send();
        std::this_thread::sleep_for(1ms); // Draws within one millisecond are alike.
    }
    EXPECT_LT(rpcEvents().size(), 300U);
    expectEntries(rpcEvents().at(0).fields, {{"samplerate", "250"}, {"resulttype", "1"}});
    expectEntries(resultEvents().at(1).fields, {{"resultstate", "0"}, {"ratio", "4"}});
}

TEST_F(UsageReports, SwitchesMustBeExactlyTrue)
{
    setRates(1000, 1000);
    setSetting("NubeoReportResultToDC", "True");
    setSetting("NubeoRRPCRToDC", "1");
    sendAndSettle();
    EXPECT_THAT(resultEvents(), testing::IsEmpty());
    EXPECT_THAT(rpcEvents(), testing::IsEmpty());
}

TEST_F(UsageReports, SamplingLeavesTheHostsRandomNumbersAlone)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qsrand(7);
    const int expected = qrand();
    qsrand(7);
    request.part.host.clear(); // Answered, and so reported, on this thread.
    send();
    EXPECT_EQ(qrand(), expected);
    QT_WARNING_POP
}

TEST_F(UsageReports, LogNamesAFailedRequestButNoSecret)
{
    setProfile(R"({"usageReporter": false})");
    setSetting("NubeoDirectGetLoginInfo", "false");
    request.isUsedQuarnSids = true;
    request.bizSource = "editor";
    request.part.host = server.url().replace("//", "//ann:secret-password@");
    request.part.path = "/links/secret-share";
    request.part.query = "key=secret-invite";
    sendAndSettle();
    EXPECT_EQ(countLogLines("error "), 0);

    server.answerWith(HttpReply(R"({"result": "gone"})", 404));
    const NubeoApiResult result = sendAndSettle();
    EXPECT_EQ(countLogLines(fillText("KHttpCompleteHandler::reportNubeoRpcResult, url:%1|requestKey:probe|type:3|err:0|"
                                     "httpStatus:404result:gone|userId:1001|ip:127.0.0.1|duration:%2|operation:2source:"
                                     "editor|userType:|pluginVersion:1.0.0.1|retryTimes:0|appname:",
                                     server.url(), result.duration)),
              1);
    request.part.path += "/..";
    sendAndSettle();
    EXPECT_EQ(countLogLines("|type:2|"), 1);
    for (const char* secret : {"secret", "sid-1", "sids-1", "login-id"})
        EXPECT_EQ(countLogLines(secret), 0) << secret;
}

class RequestCounter : public TransportTest
{
protected:
    RequestCounter()
    {
        setProfile(R"({"settings": {"QUARNCloud/usercenter/enableCountRequest": true,
                                    "QUARNCloud/usercenter/countRequestTimeout": 0}})");
    }

    static QByteArray dump()
    {
        QFile file(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                   "/nubeoapi/CountRequest_DirectJson.txt");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(RequestCounter, DumpsItsOneWindowEvenAcrossARestart)
{
    setSetting("nuBeoApiWriteLog", "true");
    QString expected = "totalcount:2\n";
    for (const char* key : {"first", "second"}) {
        request.requestKey = key;
        const auto receiver = begin();
        while (receiver->count == 0) // The window cannot close while the event loop rests.
            std::this_thread::sleep_for(1ms);
        expected += fillText("requestKey:%1, duration:%2\n", key, receiver->result.duration);
        KNubeoApiModule::instance().stop();
    }
    ASSERT_TRUE(runUntil([] { return !dump().isEmpty(); }, 20s));
    EXPECT_EQ(dump(), expected);

    send();
    runFor(1200ms);
    EXPECT_EQ(dump(), expected);
}

TEST_F(RequestCounter, WritesNothingUnlessDumpsAreOn)
{
    send();
    runFor(1500ms);
    EXPECT_EQ(dump(), "");
}

} // namespace
} // namespace test
