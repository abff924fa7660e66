/*
 * Checks which HTTP version each attempt of a request uses and when a failed HTTP/2 attempt is
 * repeated or replaced by HTTP/1.1. A scripted engine takes the place of the network: a test sets
 * the switches through allow(), and course() plays a list of outcomes, sends once and returns the
 * attempts as text. Attempts beyond the end of the list succeed. The full result stays in the
 * fixture, where its reported headers can be examined until the next course.
 */
#include "scripted_engine.h"
#include "standin/profile.h"
#include "transport/http2_policy.h"
#include "transport_fixture.h"

namespace test {
namespace {

using scripted::Outcome;

// The scripted engine is installed in the constructor, before a test can send anything.
class Http2Policy : public TransportTest
{
protected:
    Http2Policy()
    {
        scripted::install();
        request.part.host = "https://service.test";
    }

    // Allows HTTP/2 for the fixture's host and leaves the retry and the fallback to the test,
    // since each can be on without the other.
    static void allow(bool retry, bool fallback)
    {
        setCenterGroup(85247, fillText(R"({"http2Switch": true, "allowedURLs": ["https://service.test"],
                                           "http2RetryEnable": %1, "http2FallbackEnable": %2})",
                                       retry, fallback));
    }

    /// The HTTP version of each attempt, then the engine error that the caller sees.
    QString course(std::initializer_list<Outcome> outcomes)
    {
        // {55} with both switches on reads "h2 h2 0": the first attempt fails, the retry finds no
        // outcome left and succeeds.
        scripted::play(outcomes);
        result = send();
        QString versions;
        for (const scripted::Attempt& attempt : scripted::attempts())
            versions += attempt.httpVersion == HttpVersion::Http2    ? "h2 "
                        : attempt.httpVersion == HttpVersion::Http11 ? "h1 "
                                                                     : "default ";
        return versions + text(result.quorLanError);
    }

    NubeoApiResult result;
};

// An entry without a path covers every path of its host, one with a path only that path. Port and
// query are ignored, a trailing slash is not, and "{id}" is no placeholder. The malformed "://"
// must not match a URL that has no host.
TEST_F(Http2Policy, ListNamesAHostOrAnExactPath)
{
    setCenterGroup(85247, R"({"allowedURLs": ["https://a.test", "https://b.test/x", "https://c.test/{id}", "://"]})");
    for (const char* url : {"https://a.test/any", "https://b.test/x", "https://b.test:8443/x?q=1"})
        EXPECT_TRUE(isHttp2UrlAllowed(url)) << url;
    for (const char* url : {"http://a.test/any", "https://b.test/x/", "https://b.test", "https://c.test/7", "/x"})
        EXPECT_FALSE(isHttp2UrlAllowed(url)) << url;
}

// Without a list of URLs the version is left at the default, so there is no HTTP/2 to retry or
// fall back from.
TEST_F(Http2Policy, SwitchAloneAllowsNoUrl)
{
    setCenterGroup(85247, R"({"http2Switch": true, "http2RetryEnable": true, "http2FallbackEnable": true})");
    EXPECT_EQ(course({55}), "default 55");
}

// Error 55 earns one retry and then the fallback, 16 and 92 go straight to the fallback, and 28
// ends the request.
TEST_F(Http2Policy, RetriesOnceThenFallsBackOnce)
{
    allow(true, true);
    EXPECT_EQ(course({55}), "h2 h2 0");
    EXPECT_EQ(result.headerMap["httpVersion"], "4");
    EXPECT_EQ(result.headerMap["http2Fallback"], "false");
    EXPECT_EQ(course({16}), "h2 h1 0");
    EXPECT_EQ(result.headerMap["http2TransportRetry"], "false");
    EXPECT_EQ(course({92, 55}), "h2 h1 55");
    EXPECT_EQ(course({28}), "h2 28");
    // A refused retry still leads on to the fallback, while a refused fallback leaves the caller
    // with the error before it, 16.
    EXPECT_EQ(course({55, Outcome::Refused}), "h2 h2 h1 0");
    EXPECT_EQ(course({16, Outcome::Refused}), "h2 h1 16");

    // Three attempts are the most. The reported version is that of the last one, and both flags
    // say that their step was taken.
    EXPECT_EQ(course({55, 55, 55}), "h2 h2 h1 55");
    EXPECT_EQ(result.resultState, ResultState::EngineError);
    EXPECT_EQ(result.headerMap["httpVersion"], "2");
    EXPECT_EQ(result.headerMap["http2Fallback"], "true");
    EXPECT_EQ(result.headerMap["http2TransportRetry"], "true");
}

TEST_F(Http2Policy, RetryWithoutFallback)
{
    allow(true, false);
    EXPECT_EQ(course({55, 55}), "h2 h2 55");
    EXPECT_EQ(course({16}), "h2 16");
}

// Error 55 now skips the second HTTP/2 attempt.
TEST_F(Http2Policy, FallbackWithoutRetry)
{
    allow(false, true);
    EXPECT_EQ(course({55}), "h2 h1 0");
}

TEST_F(Http2Policy, LaterAttemptsRepeatTheFirst)
{
    allow(true, true);
    // Changes the account between the first attempt and the second, so headers built anew for the
    // retry would differ from the first ones.
    observer.log = [](bool, const QString&, const QString& line) {
        if (line.contains("HTTP/2 transport retry"))
            standin::mergeProfile(json(R"({"account": {"userId": "1001", "accessId": "renewed"}})"));
    };
    standin::setObserver(observer);
    request.method = HttpMethod::Post;
    request.part.query = "b=1";

    // Stops here if an attempt is missing, as the loop would otherwise compare too few.
    ASSERT_EQ(course({55, 55}), "h2 h2 h1 0");
    for (const scripted::Attempt& attempt : scripted::attempts()) {
        EXPECT_EQ(attempt.url.toString(), "https://service.test/a?b=1");
        EXPECT_EQ(attempt.body, "/a?b=1");
        EXPECT_TRUE(attempt.headers == scripted::attempts()[0].headers);
    }
}

} // namespace
} // namespace test
