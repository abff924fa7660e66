#include "closed_engine.h"
#include "scripted_engine.h"
#include "transport_fixture.h"

namespace test {
namespace {

class UnsendableRequest : public TransportTest
{
protected:
    UnsendableRequest() { scripted::install(); }

    void expectEngineError(size_t attempts = 0)
    {
        const auto receiver = begin();
        ASSERT_EQ(receiver->count, 1);
        EXPECT_EQ(receiver->result.resultState, ResultState::EngineError);
        EXPECT_NE(receiver->result.quorLanError, EngineError::None);
        EXPECT_EQ(receiver->result.api, "probe");
        EXPECT_EQ(scripted::attempts().size(), attempts);
    }
};

TEST_F(UnsendableRequest, NoEngine)
{
    setProfile(R"({"pluginModules": null, "frameworksDir": "/nonexistent"})");
    expectEngineError();
}

TEST_F(UnsendableRequest, EitherEngineRefuses)
{
    scripted::play({scripted::Outcome::Refused, scripted::Outcome::Refused});
    expectEngineError(1);
    setProfile(R"({"configCenter": {"groups": {"83733": {"quorlan2EnableV2": true}}}})");
    expectEngineError(2);
    EXPECT_EQ(scripted::attempts().back().engine, scripted::Engine::Second);
    EXPECT_EQ(send().resultState, ResultState::Ok);
}

TEST_F(UnsendableRequest, RefusedRequestStaysWithItsEngineUntilTheEngineGoes)
{
    closed::install(true);
    request.part.host = "http://service.test";
    setProfile(R"({"managedConfig": {"SmartNetworkSwitch": true},
                   "routingNodes": {"service.test": [{"address": "127.0.0.9"}]}})");
    const auto expectKept = [this] {
        for (int call = 0; call < 5; ++call) {
            const int made = closed::madeRequests();
            EXPECT_EQ(send().resultState, ResultState::EngineError);
            EXPECT_EQ(closed::madeRequests(), made + 1);
            ASSERT_EQ(closed::destroyedRequests(), 0) << "after call " << call;
        }
    };

    expectKept();
    setCenterGroup(83733, R"({"quorlan2EnableV2": true})"); // on the second engine
    expectKept();
    setCenterGroup(71514, R"({"enable": true})"); // refused with its pin, and then without
    expectKept();

    KNubeoApiModule::instance().stop();
    EXPECT_EQ(closed::madeRequests(), 15);
    EXPECT_EQ(closed::destroyedRequests(), 15);
    EXPECT_THAT(closed::calledPlaceholders(), testing::IsEmpty());
}

// The first reply allows another attempt over HTTP/2, or over HTTP/1.1, or both, and the engine refuses each of them.
// The call ends as for that first reply.
TEST_F(UnsendableRequest, RefusedResendStaysWithItsEngineUntilTheEngineGoes)
{
    closed::install(true);
    request.part.host = "http://service.test";
    setProfile(R"({"managedConfig": {"SmartNetworkSwitch": true},
                   "routingNodes": {"service.test": [{"address": "127.0.0.9"}]}})");
    const std::pair<int, int> errorsAndRequests[] = {
        {EngineError::SendFailed, 3}, // the first, the retry over HTTP/2 and the fallback
        {EngineError::Http2, 2},      // the first and the fallback
        {EngineError::Http2Stream, 2},
    };
    const char* const lanes[] = {
        "",                                                                 // on the first engine
        R"(, "83733": {"quorlan2EnableV2": true, "failureTolerance": -1})", // on the second
        R"(, "71514": {"enable": true})", // the first attempt with its pin, the others with it and then without
    };

    int made = 0;
    for (const char* lane : lanes) {
        setProfile(fillText(R"({"configCenter": {"groups": {"85247": {"http2Switch": true,
                                "allowedURLs": ["http://service.test"], "http2RetryEnable": true,
                                "http2FallbackEnable": true}%1}}})",
                            lane));
        for (const auto& [error, requests] : errorsAndRequests) {
            SCOPED_TRACE(fillText("error %1%2", error, lane).toStdString());
            closed::answerNextSend(error);
            NubeoApiResult result = send();
            EXPECT_EQ(result.resultState, ResultState::EngineError);
            EXPECT_EQ(result.quorLanError, error);
            EXPECT_EQ(result.headerMap["httpVersion"], "4");
            EXPECT_EQ(result.headerMap["http2TransportRetry"], "false");
            EXPECT_EQ(result.headerMap["http2Fallback"], "false");
            made += requests;
            EXPECT_EQ(closed::madeRequests(), made);
            ASSERT_EQ(closed::destroyedRequests(), 0);
        }
    }
    EXPECT_THAT(closed::calledPlaceholders(), testing::IsEmpty());

    KNubeoApiModule::instance().stop();
    EXPECT_EQ(closed::destroyedRequests(), made);
}

TEST_F(UnsendableRequest, NoSuchMethod)
{
    for (const int method : {-1, 0, 6, 7}) {
        request.method = static_cast<HttpMethod>(method);
        expectEngineError();
    }
}

TEST_F(UnsendableRequest, UrlWithoutAProperTarget)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "/a"},
        {"service.test", "/a"},
        {"http://", "/a"},
        {"ftp://service.test", "/a"},
        {"file://localhost", "/etc/passwd"},
        {"http://service.test", "@other.test/a"},
        {"http://service.test", ".other.test/a"},
        {"http://service.test", ":81/a"},
        {"http://service.test:8", "1/a"},
        {"http:/", "/other.test/a"},
        {"http://service.test", "/a/.."},
        {"http://service.test", "/a/./b"},
        {"http://service.test", "/a/%2e%2E/b"},
        {"http://service.test", "/a/.%2e?b"},
        {"http://service.test/a/", "%2e"},
    };
    for (const auto& [host, path] : cases) {
        SCOPED_TRACE(std::string(host) + path);
        request.part.host = host;
        request.part.path = path;
        expectEngineError();
    }
}

TEST_F(UnsendableRequest, UrlsThatOnlyLookLikeOneAreSent)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "http://service.test/a"},          {"http://service.test", ""},
        {"http://service.test/", "a"},          {"http://service.test/base", "@b"},
        {"http://service.test", "/.../..a/b."}, {"http://service.test", "/a?path=/../"},
    };
    for (const auto& [host, path] : cases) {
        request.part.host = host;
        request.part.path = path;
        EXPECT_EQ(send().resultState, ResultState::Ok) << host << path;
    }
}

TEST_F(UnsendableRequest, LineBreakOrNulInAHeader)
{
    for (const char c : {'\r', '\n', '\0'}) {
        const QByteArray bytes = QByteArray("a") + c + "b";
        const QString text = QString::fromLatin1(bytes.constData(), bytes.size());
        for (const HttpHeaderMap& headers : {HttpHeaderMap{{text, "v"}}, {{"X-Own", text}}, {{"X-Own", bytes}}}) {
            request.part.headers = headers;
            expectEngineError();
        }
    }
    request.part.headers.clear();

    request.contentType = "text\r\nX-Injected: 1";
    expectEngineError();
    request.contentType = "text";

    setProfile(R"({"authProvider": {"cookie": "a\nb"}})");
    expectEngineError();
}

TEST_F(UnsendableRequest, HeaderNameThatIsNotAToken)
{
    for (const char* name : {"Content-Length:0", "X Trace", "", "X;", "X-\u00c4"}) {
        SCOPED_TRACE(name);
        request.part.headers = {{QString::fromUtf8(name), "x"}};
        expectEngineError();
    }
    request.part.headers.clear();

    setProfile(R"({"authProvider": {"headers": {"X Host": "2"}}})");
    expectEngineError();
    setProfile(R"({"authProvider": null})");

    const QString everyTokenCharacter = "!#$%&'*+-.^_`|~0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    request.part.headers = {{everyTokenCharacter, "x"}};
    EXPECT_EQ(send().resultState, ResultState::Ok);
    EXPECT_EQ(scripted::attempts().back().headers.value(everyTokenCharacter), "x");
}

} // namespace
} // namespace test
