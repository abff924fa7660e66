#include "core/api_result.h"
#include "tls_server.h"
#include "transport_fixture.h"

namespace test {
namespace {

using ReplyChecksum = TransportTest;

struct CheckedRequest : GivenRequest
{
    using GivenRequest::GivenRequest;

    bool isReplyValid(const HttpHeaderMap& replyInfo, const QByteArray& body, const HttpHeaderMap& sent) override
    {
        return KNubeoApiResult::isReplyValid(replyInfo, body, sent);
    }
};

TEST_F(ReplyChecksum, MarkedReplyIsCheckedOverBothHttpVersions)
{
    constexpr auto body = R"({"a":1})";
    constexpr auto right = "v1:2097302936"; // The CRC-32 of "sig", "account-key" and the body.
    const struct
    {
        const char *mark, *checksum, *body;
        int state;
    } cases[] = {
        {"1", right, body, ResultState::Ok},
        {"1", right, R"({"a":2})", ResultState::Invalid},
        {"1", "v1:02097302936", body, ResultState::Invalid},
        {"1", "", body, ResultState::Invalid},
        {"0", "v1:1", body, ResultState::Ok},
    };
    const TlsServer tls(server.url());
    tls.trust();
    setProfile(R"({"applicationKeys": {"aa-tqmwet.account": "account-key"}})");
    request.part.host = tls.url();
    request.part.headers = {{"Authorization", "scheme:id:sig"}};

    for (const HttpVersion version : {HttpVersion::Http2, HttpVersion::Http11}) {
        request.httpVersion = version;
        for (const auto& [mark, checksum, replyBody, state] : cases) {
            server.answerWith(replyWith({{"X-Resp-Check", mark}, {"X-Checksum", checksum}}, 200, replyBody));
            const NubeoApiResult result = begin(std::make_shared<CheckedRequest>(request))->await();
            EXPECT_EQ(result.headerMap.count(version == HttpVersion::Http2 ? "x-resp-check" : "X-Resp-Check"), 1U);
            EXPECT_EQ(result.resultState, state) << checksum << replyBody;
            EXPECT_EQ(result.resultData, replyBody);
        }
    }
}

} // namespace
} // namespace test
