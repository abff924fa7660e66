// The HTTP engine against real servers.
#include "allocation_counter.h"
#include "tls_server.h"
#include "transport_fixture.h"

#include <QNetworkReply>

#include <sys/resource.h>

namespace test {
namespace {

// Sends real requests to a server in the same process. The default path is "/a", which redirectTo
// relies on.
class HttpEngine : public TransportTest
{
protected:
    // Sends once and checks both codes of the failure, the engine's own and its Qt counterpart.
    void expectFailure(int engineError, int networkError)
    {
        const NubeoApiResult result = send();
        EXPECT_EQ(result.resultState, ResultState::EngineError);
        EXPECT_EQ(result.quorLanError, engineError);
        EXPECT_EQ(result.qNetworkError, networkError);
    }

    /// "/a" redirects; every other path succeeds.
    void redirectTo(const QString& location, int status = 302)
    {
        // Captures by value, because the script runs on the server's threads after this function
        // has returned.
        server.answerWith([=](const HttpRequest& seen) {
            return seen.target == "/a" ? replyWith({{"Location", location.toUtf8()}}, status) : HttpReply();
        });
    }

    static void useProxy(const ScriptedServer& proxy, const QString& members)
    {
        // Both values go into one call of arg(), which fills the placeholders in a single pass.
        // With two calls, a percent sign in `members`, as in the password "p%41:ss", could be
        // taken for a placeholder.
        setProfile(QString(R"({"accountProperties": {"networkProxy":
                                  {"proxyHostName": "127.0.0.1", "proxyPort": %1, %2}}})")
                       .arg(QString::number(proxy.port()), members));
    }
};

// libcurl's codes
constexpr int unsupportedProtocol = 1;
constexpr int partialBody = 18;
constexpr int tooManyRedirects = 47;
constexpr int receiveFailed = 56;
constexpr int badCertificate = 60;

// A reset connection and a body cut off halfway look alike to Qt but keep different engine codes.
TEST_F(HttpEngine, BrokenExchangesAreEngineErrors)
{
    server.answerWith(HttpReply::Fault::Reset);
    expectFailure(receiveFailed, QNetworkReply::RemoteHostClosedError);
    server.answerWith(HttpReply::Fault::CutOff);
    expectFailure(partialBody, QNetworkReply::RemoteHostClosedError);

    // Another loopback address, on which the server does not listen, so the connection is refused
    // at once.
    request.part.host = QString("http://127.0.0.9:%1").arg(server.port());
    expectFailure(EngineError::ConnectFailed, QNetworkReply::ConnectionRefusedError);
}

TEST_F(HttpEngine, TimesOutAndThenSleeps)
{
    server.answerWith(HttpReply::Fault::Silence);
    request.timeout = 50;
    expectFailure(EngineError::TimedOut, QNetworkReply::TimeoutError);

    // Counts the voluntary context switches of all threads in the process. Polling every
    // millisecond would add about 500 during the sleep below, and an engine that waits for events
    // stays far under 100.
    const auto wakeUps = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_nvcsw;
    };
    const long before = wakeUps();
    std::this_thread::sleep_for(500ms);
    EXPECT_LT(wakeUps() - before, 100) << "the idle engine keeps polling";
}

// The reply is held back for 50 ms, so a timeout that ended at once would fail before it came.
TEST_F(HttpEngine, TimeoutOfZeroOrLessIsNotAnImmediateOne)
{
    HttpReply slow;
    slow.delay = 50ms;
    server.answerWith(slow);
    for (const int timeout : {0, -5}) {
        request.timeout = timeout;
        EXPECT_EQ(send().resultState, ResultState::Ok);
    }
}

// The caller's Content-Length and transfer-encoding must be discarded: a length of 7 fits none of
// the bodies, and sending it would upset the framing.
TEST_F(HttpEngine, SendsWhatItIsGivenAndFramesItItself)
{
    request.authType = AuthKind::Bare;
    request.method = HttpMethod::Delete;
    request.contentType = ContentType::Json;
    request.part.headers = {
        {"X-Empty", ""}, {"Accept", "a/b"}, {"Content-Length", "7"}, {"transfer-encoding", "chunked"}};
    // An empty body, one with a zero byte inside, which needs the explicit length, and one of 3
    // MiB.
    for (const QByteArray& body : {QByteArray(), QByteArray("a\0b", 3), QByteArray(3 << 20, 'x')}) {
        request.part.body = body;
        const HttpRequest seen = sendAndSee();
        EXPECT_EQ(seen.method, "DELETE");
        EXPECT_TRUE(seen.body == body);
        // The exact list of names also rules out headers that the engine might add by itself, such
        // as User-Agent or Expect.
        EXPECT_EQ(seen.headers.keys(), (QByteArrayList{"accept", "content-length", "content-type", "host", "x-empty"}));
        expectEntries(seen.headers, {{"x-empty", ""}, {"accept", "a/b"}, {"content-type", ContentType::Json}});
    }
}

// The limit is inclusive: 1000 bytes pass and 1001 do not, and no part of a refused body reaches
// the caller.
TEST_F(HttpEngine, ReplyAboveTheSizeLimitIsRefused)
{
    setProfile(R"({"maxReplyBytes": 1000})");
    server.answerWith(HttpReply(QByteArray(1000, 'x')));
    EXPECT_EQ(send().resultData.size(), 1000U);

    const HttpReply announced(QByteArray(1001, 'x'));
    // The chunk header 3e9 is 1001 in hexadecimal. A chunked reply has no total length to check in
    // advance, so the limit must also apply to the data as it arrives.
    const HttpReply chunked =
        replyWith({{"Transfer-Encoding", "chunked"}}, 200, "3e9\r\n" + announced.body + "\r\n0\r\n\r\n");
    for (const HttpReply& reply : {announced, chunked}) {
        server.answerWith(reply);
        const NubeoApiResult result = send();
        EXPECT_EQ(result.resultState, ResultState::EngineError);
        EXPECT_EQ(result.quorLanError, EngineError::ReplyTooLarge);
        EXPECT_EQ(result.resultData, "");
    }
    EXPECT_EQ(countLogLines("request:probe data too large."), 2);

    // A reply to HEAD has no body, so the announced 1001 bytes must not count against the limit.
    request.method = HttpMethod::Head;
    server.answerWith(announced);
    EXPECT_EQ(send().resultState, ResultState::Ok);
}

TEST_F(HttpEngine, RepeatedReplyHeadersAreJoinedWithoutCopyingWhatCameBefore)
{
    // About as many lines as libcurl takes in one reply.
    QList<QPair<QByteArray, QByteArray>> headers;
    QStringList values, cookies;
    for (int i = 0; i < 40000; ++i) {
        const QByteArray value(1, static_cast<char>('a' + i % 26));
        // Every hundredth value has blanks around it, which the expected text lacks: they are
        // trimmed before joining.
        headers.append({"X", i % 100 == 0 ? " " + value + '\t' : value});
        values.append(value);
        if (i % 20 == 0) {
            headers.append({"Set-Cookie", "k=" + value});
            cookies.append("k=" + value);
        }
    }
    server.answerWith(replyWith(headers));

    // Read after the reply has been prepared, so that building the header list is not included.
    // The joined text reaches about 120,000 bytes, and copying half of that on average for 40,000
    // lines would take some 2.4 GB.
    const std::uint64_t before = allocatedBytes();
    NubeoApiResult result = send();
    const std::uint64_t allocated = allocatedBytes() - before;
    EXPECT_EQ(result.headerMap["X"], values.join(", ").toStdString());
    // Cookies are joined by line breaks, since a comma can occur within a cookie's attributes.
    EXPECT_EQ(result.headerMap["Set-Cookie"], cookies.join('\n').toStdString());
    // Copying the joined text at each line would come to gigabytes.
    EXPECT_LT(allocated, 64U << 20);
}

TEST_F(HttpEngine, ReplyHeadersHaveLimitsOfSizeAndCount)
{
    // Three lines of 87380 characters join to 256 KiB. The server adds Content-Length to the names.
    const auto repeated = [](int size) {
        return replyWith({{"X", QByteArray(size, 'x')}, {"X", QByteArray(size, 'x')}, {"X", QByteArray(size, 'x')}});
    };
    const auto named = [](int count) {
        QList<QPair<QByteArray, QByteArray>> headers;
        for (int i = 0; i < count; ++i)
            headers.append({"X-" + QByteArray::number(i), "v"});
        return replyWith(headers);
    };
    // Three values of 87,380 and two separators of two characters make exactly 262,144, and one
    // character more in each value makes 262,147. Likewise 999 names and Content-Length make 1000,
    // the most that is accepted.
    const struct
    {
        const char* what;
        HttpReply reply;
        bool accepted;
    } cases[] = {{"largest value", repeated(87380), true},
                 {"value too large", repeated(87381), false},
                 {"most names", named(999), true},
                 {"too many names", named(1000), false}};
    for (const auto& [what, reply, accepted] : cases) {
        SCOPED_TRACE(what);
        server.answerWith(reply);
        const NubeoApiResult result = send();
        EXPECT_EQ(result.resultState, accepted ? ResultState::Ok : ResultState::EngineError);
        EXPECT_EQ(result.quorLanError, accepted ? EngineError::None : EngineError::ReplyTooLarge);
    }
}

// POST becomes GET after 301 and 302, PUT only after 303, and HEAD stays HEAD. A change to GET
// drops the body, while 307 and 308 keep method and body.
TEST_F(HttpEngine, RedirectWithinTheOriginKeepsTheHeaders)
{
    const struct
    {
        int status;
        HttpMethod method;
        const char *methodAfter, *bodyAfter;
    } cases[] = {
        {301, HttpMethod::Post, "GET", ""},       {302, HttpMethod::Post, "GET", ""},
        {302, HttpMethod::Put, "PUT", "x"},       {303, HttpMethod::Put, "GET", ""},
        {303, HttpMethod::Head, "HEAD", ""},      {307, HttpMethod::Post, "POST", "x"},
        {308, HttpMethod::Delete, "DELETE", "x"},
    };
    request.part.body = "x";
    for (const auto& [status, method, methodAfter, bodyAfter] : cases) {
        SCOPED_TRACE(status);
        // A relative location, which has to be resolved against "/a" to give "/b?c=1".
        redirectTo("b?c=1", status);
        request.method = method;
        const HttpRequest seen = sendAndSee();
        EXPECT_EQ(seen.target, "/b?c=1");
        EXPECT_EQ(seen.method, methodAfter);
        EXPECT_EQ(seen.body, bodyAfter);
        EXPECT_TRUE(seen.headers.contains("authorization"));
    }
}

// The second server differs in its port only, which is enough for another origin. The request goes
// from "/a" to that server and back to "/back", and what was removed on leaving must not return
// with the last step.
TEST_F(HttpEngine, RedirectToAnotherOriginCarriesNoHeaderThereOrBack)
{
    ScriptedServer other;
    other.answerWith(replyWith({{"Location", server.url().toUtf8() + "/back"}}, 302));
    redirectTo(other.url());
    request.part.headers = {{"X-Own", "secret"}};
    const HttpRequest back = sendAndSee();
    EXPECT_EQ(back.target, "/back");
    EXPECT_EQ(back.headers.keys(), QByteArrayList{"host"});
    EXPECT_EQ(other.requests().at(0).headers.keys(), QByteArrayList{"host"});
}

TEST_F(HttpEngine, RedirectsEndAtAFewAndNeverLowerTheScheme)
{
    const TlsServer tls(server.url());
    // Before the first request, because the certificate file affects only engines created later.
    tls.trust();
    redirectTo("/a");
    expectFailure(tooManyRedirects, QNetworkReply::TooManyRedirectsError);
    // The first request and five redirects.
    EXPECT_EQ(server.requestCount(), 6U);

    for (const char* location : {"file:///etc/passwd", "ftp://127.0.0.1/b"}) {
        redirectTo(location);
        expectFailure(unsupportedProtocol, QNetworkReply::InsecureRedirectError);
    }

    // Going up from http to https is allowed. The protocol header, which the TLS server adds,
    // proves that the request came through it.
    redirectTo(tls.url() + "/b");
    EXPECT_EQ(sendAndSee().headers["x-protocol"], "HTTP/1.1");
    redirectTo(server.url() + "/b");
    request.part.host = tls.url();
    expectFailure(unsupportedProtocol, QNetworkReply::InsecureRedirectError);
    // The last request seen is the one that was redirected: "/b" was not fetched over plain http.
    EXPECT_EQ(server.requests().back().target, "/a");
}

TEST_F(HttpEngine, CertificateMustBeTrustedAndNameTheHost)
{
    const TlsServer tls(server.url());
    request.part.host = tls.url();
    expectFailure(badCertificate, QNetworkReply::SslHandshakeFailedError);

    // The engine that made the failed request does not know the certificate. Stopping the module
    // makes the next request create a new one, which reads the changed environment.
    KNubeoApiModule::instance().stop();
    tls.trust();
    EXPECT_EQ(send().resultState, ResultState::Ok);

    request.part.host = tls.url("localhost");
    expectFailure(badCertificate, QNetworkReply::SslHandshakeFailedError);
    EXPECT_EQ(server.requestCount(), 1U);
}

// The list names the host without its port, and only the path "/a".
TEST_F(HttpEngine, SpeaksHttp2OnlyWhereAllowedAndOverOneConnection)
{
    const TlsServer tls(server.url());
    tls.trust();
    setCenterGroup(85247, R"({"http2Switch": true, "allowedURLs": ["https://127.0.0.1/a"]})");
    request.part.host = tls.url();
    request.method = HttpMethod::Post;
    // Both this body and the reply exceed the 65,535 bytes of HTTP/2's default flow-control
    // window, so the transfers depend on window updates or a larger window.
    request.part.body = QByteArray(100000, 'q');
    const HttpReply large(QByteArray(200000, 'r'));
    server.answerWith(large);

    EXPECT_EQ(sendMany(200), 200);
    NubeoApiResult result = send();
    EXPECT_EQ(result.headerMap["httpVersion"], "4");
    EXPECT_TRUE(result.resultData == large.body.toStdString());
    EXPECT_NE(result.replyTimestamp, 0);
    const std::vector<HttpRequest> requests = server.requests();
    for (const HttpRequest& seen : requests) {
        ASSERT_EQ(seen.headers["x-protocol"], "HTTP/2.0");
        // The same connection number on all requests means that they shared one connection.
        ASSERT_EQ(seen.headers["x-connection"], requests[0].headers["x-connection"]);
        ASSERT_TRUE(seen.body == request.part.body);
    }

    // A fallback relies on this: the open HTTP/2 connection does not serve a request for HTTP/1.1.
    request.part.path = "/b";
    EXPECT_EQ(sendAndSee().headers["x-protocol"], "HTTP/1.1");
}

// One request after another, so a second connection would mean that the first was not kept open.
TEST_F(HttpEngine, ReusesItsConnection)
{
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(send().resultState, ResultState::Ok);
    EXPECT_EQ(server.connectionCount(), 1U);
}

// Each host gets 8 requests. The limits leave 4 running at the first, 4 at the second and the
// remaining 2 of 10 at the third, even though the first two hosts have earlier requests waiting.
TEST_F(HttpEngine, QueuesBeyondTheLimitsWithoutHoldingUpOtherHosts)
{
    setSetting("MaxHostConnections", 4);
    setSetting("MaxRequestConnections", 1); // Taken as 10.
    std::array<ScriptedServer, 3> hosts;
    const size_t running[] = {4, 4, 2};
    // Long enough that no request expires and frees its place during the test.
    request.timeout = 3600000;
    std::vector<std::shared_ptr<Receiver>> receivers;
    for (size_t host = 0; host < hosts.size(); ++host) {
        hosts[host].answerWith(HttpReply::Fault::Silence);
        request.part.host = hosts[host].url();
        for (int i = 0; i < 8; ++i)
            receivers.push_back(begin());
        // Waits until this host has its share before the next one starts, which makes the division
        // predictable.
        ASSERT_TRUE(runUntil([&] { return hosts[host].requestCount() >= running[host]; }));
    }
    // Gives a connection beyond the limits time to show up.
    runFor(100ms);
    for (size_t host = 0; host < hosts.size(); ++host)
        EXPECT_EQ(hosts[host].connectionCount(), running[host]);
}

TEST_F(HttpEngine, BurstOfTenThousandSucceedsWithFewDescriptors)
{
    // Both ends of each connection are in this process and use up its descriptors, so a connection
    // for each request would run out long before 10,000. The lowered limit stays in force for the
    // rest of the process.
    const rlimit few{1024, 1024};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &few), 0);

    // Nothing is answered before all are queued.
    std::atomic<bool> queued{false};
    server.answerWith([&](const HttpRequest& seen) {
        while (!queued)
            std::this_thread::sleep_for(10ms);
        // Returns the path as the body, so that each receiver can check that it got its own reply
        // and not another's.
        return HttpReply(seen.target);
    });
    // Generous, since most requests spend their time in the queue.
    request.timeout = 600000;
    std::vector<std::shared_ptr<Receiver>> receivers;
    for (int i = 0; i < 10000; ++i) {
        request.part.path = '/' + QString::number(i);
        receivers.push_back(begin());
    }
    queued = true;
    for (size_t i = 0; i < receivers.size(); ++i)
        ASSERT_EQ(receivers[i]->await().resultData, '/' + std::to_string(i));
    EXPECT_LE(server.connectionCount(), 64U);
}

// The flag proxyDisable turns off type 2 but has no effect on type 1, and type 3 means no proxy.
// The profile changes between requests, with no restart of the engine.
TEST_F(HttpEngine, AccountsProxyAppliesFromTheNextRequest)
{
    const std::pair<const char*, bool> cases[] = {
        {R"("proxyType": 1, "proxyDisable": true)", true},
        {R"("proxyType": 2, "proxyDisable": true)", false},
        {R"("proxyType": 2)", true},
        {R"("proxyType": 3)", false},
    };
    ScriptedServer proxy;
    proxy.answerWith(HttpReply("proxied"));
    for (const auto& [members, proxied] : cases) {
        useProxy(proxy, members);
        EXPECT_EQ(send().resultData == "proxied", proxied) << members;
    }
    // A proxy for plain http is given the full URL in place of the path.
    EXPECT_EQ(proxy.requests().at(0).target, server.url() + "/a");
    EXPECT_FALSE(proxy.requests().at(0).headers.contains("proxy-authorization"));
}

// The test's own server plays the proxy. The user name and password contain "@", ":" and "%41",
// which must arrive as they are and not be taken for separators or an escape.
TEST_F(HttpEngine, ProxyGetsItsCredentialsAndOfATunnelNothingElse)
{
    useProxy(server, R"("proxyType": 1, "proxyUser": "ann@corp", "proxyPassWord": "p%41:ss")");
    const QByteArray credentials = "Basic " + QByteArray("ann@corp:p%41:ss").toBase64();
    request.part.host = "http://service.test";
    EXPECT_EQ(sendAndSee().headers["proxy-authorization"], credentials);

    // Refusing the tunnel ends the exchange at CONNECT, so the last request seen is the one meant
    // for the proxy itself. Cookie and authorization belong to the service and must not appear
    // there.
    server.answerWith(HttpReply("", 407));
    request.part.host = "https://service.test";
    EXPECT_EQ(send().resultState, ResultState::EngineError);
    const HttpRequest tunnel = server.requests().back();
    EXPECT_EQ(tunnel.method + ' ' + tunnel.target, "CONNECT service.test:443");
    expectEntries(tunnel.headers,
                  {{"proxy-authorization", credentials}, {"cookie", "(missing)"}, {"authorization", "(missing)"}});
    // The password stays out of the log, even after a failure.
    EXPECT_EQ(countLogLines("p%41"), 0);
}

// Two proxies are configured, the account's and the application's. With the global one enabled by
// the host, the application's is used and the account's sees no connection at all.
TEST_F(HttpEngine, HostWithAGlobalProxyKeepsTheApplicationsOne)
{
    const ScriptedServer accountsProxy;
    useProxy(accountsProxy, R"("proxyType": 1)");
    setProfile(R"({"accountSdk": ["nubeoapi_plg_1", "enableGlobalNetworkProxy"]})");
    QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", server.port()});
    request.part.host = "http://service.test";
    EXPECT_EQ(sendAndSee().target, "http://service.test/a");
    EXPECT_EQ(accountsProxy.connectionCount(), 0U);
}

TEST_F(HttpEngine, SystemProxyIsChosenByTheUrl)
{
    const ScriptedServer plainProxy;
    ScriptedServer secureProxy;
    // Refuses the tunnel, so the https request ends at this proxy and is counted once.
    secureProxy.answerWith(HttpReply("", 403));
    qputenv("http_proxy", plainProxy.url().toUtf8());
    qputenv("https_proxy", secureProxy.url().toUtf8());
    qputenv("no_proxy", "127.0.0.1");

    // Goes directly to the server, whose address no_proxy excludes. The two requests below then
    // each reach the proxy for their scheme.
    send();
    for (const char* host : {"http://service.test", "https://service.test"}) {
        request.part.host = host;
        send();
    }
    EXPECT_EQ(server.requestCount(), 1U);
    EXPECT_EQ(plainProxy.requestCount(), 1U);
    EXPECT_EQ(secureProxy.requestCount(), 1U);
}

} // namespace
} // namespace test
