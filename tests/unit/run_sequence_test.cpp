// From a slot to the call result.
#include "core/api_result.h"
#include "core/registry.h"
#include "core/support/codec.h"
#include "transport_fixture.h"

#include <nubeoapi/records/file_history_types.h>

namespace test {
namespace {

using RunSequence = TransportTest;

TEST_F(RunSequence, SlotWhoseClassIsMissingAnswers)
{
    struct Manager : KNubeoApiGroupBase
    {
        using KNubeoApiGroupBase::runApi;
    };
    const auto receiver = std::make_shared<Receiver>();
    Manager().runApi("KMissing", std::make_unique<KNubeoapiTaskContext>(KNubeoapiTaskContext{{}, receiver}));
    EXPECT_EQ(receiver->await().resultState, ResultState::NotFound);
    EXPECT_EQ(receiver->result.message, "class:KMissing not registered");
}

TEST(Codec, ListIsNotSizedFromACountThatTheBytesCannotHold)
{
    // Field 2, a list of 1,000,000 records.
    nubeoapi::clouddoc::GetHistoryResult record;
    EXPECT_FALSE(deserializeRecord(QByteArray::fromHex("29 fc c0843d 00"), record));
    EXPECT_EQ(record.historyInfoList.capacity(), 0U);

    EXPECT_TRUE(deserializeRecord(QByteArray::fromHex("29 3c 00 00 00 00"), record));
    EXPECT_EQ(record.historyInfoList.size(), 3U);
}

TEST_F(RunSequence, CallersRequestKeyWinsAndAnApiNameIsCut)
{
    request.requestKey = "nubeoapi.group.own";
    const std::pair<const char*, const char*> cases[] = {
        {"", "own"},
        {"mine", "mine"},
        {"nubeoapi.a.b", "b"},
        {"nubeoapi2..b", "b"},
        {"nubeoapi.a", "nubeoapi.a"},
        {"nubeoapi.a.b.c", "nubeoapi.a.b.c"},
        {"Nubeoapi.a.b", "Nubeoapi.a.b"},
    };
    for (const auto& [given, api] : cases) {
        const auto operation = std::make_shared<GivenRequest>(request);
        operation->baseInfo.requestKey = given;
        EXPECT_EQ(begin(operation)->await().api, api);
    }
}

TEST_F(RunSequence, CallersTimeoutAndSourceWinWhenGiven)
{
    setSetting("NubeoRPCErrRV", 1000);
    server.answerWith(HttpReply::Fault::Silence);
    request.bizSource = "own";
    const struct
    {
        int ownTimeout, givenTimeout;
        const char *givenSource, *source;
    } cases[] = {{3600000, 20, "caller", "caller"}, {20, 0, "", "own"}, {20, -1, "", "own"}};
    for (const auto& [ownTimeout, givenTimeout, givenSource, source] : cases) {
        request.timeout = ownTimeout;
        const auto operation = std::make_shared<GivenRequest>(request);
        operation->baseInfo.timeout = givenTimeout;
        operation->baseInfo.bizSource = givenSource;
        const NubeoApiResult result = begin(operation)->await();
        EXPECT_EQ(result.quorLanError, EngineError::TimedOut);
        EXPECT_LT(result.duration, 15000) << "the engine's default timeout was used";
        EXPECT_EQ(usageEvents("cloud_perf_zorqrpc").back().fields["uri"], source);
    }
}

TEST_F(RunSequence, ResultCarriesTheReplyInformationOnRequest)
{
    setProfile(R"({"account": {"userId": "1001", "memberTypes": [12, 3]}})");
    server.answerWith(replyWith({{"date", "Sun, 06 Nov 1994 08:49:37 GMT"}, {"X-Twice", "a"}, {"X-Twice", "b"}}));
    NubeoApiResult result = send();
    EXPECT_EQ(result.replyTimestamp, 784111777);
    EXPECT_EQ(result.host, "127.0.0.1");
    EXPECT_EQ(result.headerMap, (StringMap{{"Content-Length", "2"},
                                           {"X-Twice", "a, b"},
                                           {"duration", std::to_string(result.duration)},
                                           {"http2Fallback", "false"},
                                           {"http2TransportRetry", "false"},
                                           {"ip", "127.0.0.1"},
                                           {"msg", ""},
                                           {"operation", "2"},
                                           {"qnetworkerror", "0"},
                                           {"replyDate", "Sun, 06 Nov 1994 08:49:37 GMT"},
                                           {"requestKey", "probe"},
                                           {"result", ""},
                                           {"retryTimes", "0"},
                                           {"status", "200"},
                                           {"url", server.url().toStdString() + "/a"},
                                           {"useSmartNetwork", "false"},
                                           {"userId", "1001"},
                                           {"userType", "3,12"}}));

    for (const char* notOne : {"true", "2", ""}) {
        const auto operation = std::make_shared<GivenRequest>(request);
        operation->baseInfo.extraParam["needHeader"] = notOne;
        EXPECT_THAT(begin(operation)->await().headerMap, testing::IsEmpty()) << notOne;
    }
}

TEST_F(RunSequence, StatusOf400OrMoreIsANetworkError)
{
    const std::pair<int, int> cases[] = {{204, 0},   {304, 0},   {399, 0},   {400, 302}, {401, 204},
                                         {402, 299}, {403, 201}, {404, 203}, {405, 202}, {407, 105},
                                         {409, 206}, {410, 207}, {418, 302}, {499, 299}, {500, 401},
                                         {501, 402}, {502, 499}, {503, 403}, {504, 499}, {600, 499}};
    for (const auto& [status, networkError] : cases) {
        server.answerWith(HttpReply("", status));
        const NubeoApiResult result = send();
        EXPECT_EQ(result.httpStatusCode, status);
        EXPECT_EQ(result.qNetworkError, networkError) << status;
        EXPECT_EQ(result.resultState, networkError == 0 ? ResultState::Ok : ResultState::NetworkError) << status;
    }
}

TEST_F(RunSequence, OnlyAnErrorBodyGivesResultAndMessage)
{
    const struct
    {
        int status;
        const char *body, *result, *message;
    } cases[] = {
        {500, R"({"result": "fail", "msg": "x", "e": "y"})", "fail", "x"},
        {201, R"({"result": "fail", "e": "y"})", "fail", "y"},
        {500, R"({"result": "OK", "msg": "x"})", "OK", ""},
        {500, "<html>", "", ""},
        {200, R"({"result": "fail", "msg": "x"})", "", ""},
    };
    for (const auto& [status, body, resultText, message] : cases) {
        server.answerWith(HttpReply(body, status));
        const NubeoApiResult result = send();
        EXPECT_EQ(result.result, resultText) << body;
        EXPECT_EQ(result.message, message) << body;
        EXPECT_EQ(result.resultData, body);
    }
}

TEST_F(RunSequence, ReplyHeadersCannotPassForTheTransportsEntries)
{
    server.answerWith(replyWith({{"status", "200"},
                                 {"qnetworkerror", "0"},
                                 {"msg", "forged"},
                                 {"url", "http://other.test"},
                                 {"httpVersion", "4"},
                                 {"replyDate", "Sun, 06 Nov 1994 08:49:37 GMT"}},
                                403));
    const NubeoApiResult result = send();
    EXPECT_EQ(result.resultState, ResultState::NetworkError);
    EXPECT_EQ(result.httpStatusCode, 403);
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(result.host, "127.0.0.1");
    EXPECT_EQ(result.replyTimestamp, 0);
    EXPECT_EQ(result.headerMap.count("httpVersion"), 0U);
}

TEST_F(RunSequence, LaterFailureReplacesTheStateOfAnEarlierOne)
{
    struct Picky : GivenRequest
    {
        using GivenRequest::GivenRequest;
        bool isReplyValid(const HttpHeaderMap&, const QByteArray&, const HttpHeaderMap&) override { return accepts; }
        bool parseResponseData(int state, const QByteArray&) override
        {
            stateAtParsing = state;
            return parses;
        }
        bool accepts = true;
        bool parses = true;
        int stateAtParsing = -1;
    };
    const struct
    {
        bool accepts, parses;
        int stateAtParsing, state;
    } cases[] = {{true, true, 30, 30}, {false, true, 20, 20}, {true, false, 30, 40}, {false, false, 20, 40}};

    request.part.host.clear(); // A request that cannot be sent goes the same way as a reply.
    for (const auto& [accepts, parses, stateAtParsing, state] : cases) {
        const auto operation = std::make_shared<Picky>(request);
        operation->accepts = accepts;
        operation->parses = parses;
        EXPECT_EQ(begin(operation)->await().resultState, state);
        EXPECT_EQ(operation->stateAtParsing, stateAtParsing);
    }
}

TEST(ReplyDate, IsSecondsSince1970OrZero)
{
    const std::pair<const char*, quint32> cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},  {"  Thu, 29 Feb 2024 23:59:59 GMT\t", 1709251199},
        {"Sun, 07 Feb 2106 06:28:15 GMT", 4294967295}, {"Sun, 07 Feb 2106 06:28:17 GMT", 0},
        {"Wed, 31 Dec 1969 23:59:59 GMT", 0},          {"Mon, 06 Nov 1994 08:49:37 GMT", 0},
        {"Wed, 29 Feb 2023 00:00:00 GMT", 0},          {"Sun, 06 Nov 1994 24:00:00 GMT", 0},
        {"Sun, 06 ovD 1994 08:49:37 GMT", 0},          {"Sun, 06 Nov 1994 08:49:37 UTC", 0},
        {"Sunday, 06-Nov-94 08:49:37 GMT", 0},         {"", 0},
    };
    for (const auto& [date, seconds] : cases)
        EXPECT_EQ(replyDateToSeconds(date), seconds) << date;
}

} // namespace
} // namespace test
