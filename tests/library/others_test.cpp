// What the case tables cannot see.
#include "host_fixture.h"

#include <nubeoapi/records/others_company_config_types.h>
#include <nubeoapi/records/others_company_notices_types.h>
#include <nubeoapi/records/others_custom_requests_types.h>
#include <nubeoapi/records/others_transfer_sessions_types.h>
#include <nubeoapi/records/others_user_config_types.h>
#include <nubeoapi/records/others_watermark_types.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>

#include <ctime>

namespace test {
namespace {

using namespace nubeoapi::others;
using Others = LibraryTest;

TEST_F(Others, PolicyTimesHonourTheirZone)
{
    qputenv("TZ", "TST-3"); // Three hours east of Greenwich.
    tzset();
    constexpr qint64 utc = 1704164645;
    constexpr qint64 hour = 3600;
    const std::vector<std::pair<const char*, qint64>> times{
        {"2024-01-02T03:04:05Z", utc},
        {"2024-01-02T03:04:05+08:00", utc - 8 * hour},
        {"2024-01-02 03:04:05 +0800", utc - 8 * hour},
        {"2024-01-02 03:04:05-05:30", utc + 5 * hour + hour / 2},
        {"2024-01-02T03:04:05", utc - 3 * hour},
        {"2024-01-02 03:04:05", utc - 3 * hour},
        {"1704164645", utc},
        {"1969-12-31T23:59:59Z", 0},
        {"0001-01-01 00:00:00", 0},
        {"9999-12-31T23:59:59Z", 4294967295},
        {"2024-02-30T03:04:05Z", 0},
        {"2024-01-02T03:04:05+99:00", 0},
        {"soon", 0},
    };
    QJsonArray policies;
    for (const auto& [time, seconds] : times)
        policies.append(QJsonObject{{"time_begin", time}, {"time_end", time}});
    serveDomains({"plus"});
    server.answerWith(QJsonDocument(QJsonObject{{"data", policies}}).toJson());

    const auto result = decode<GetCompanyIntroPolicyResult>(
        call("others.getCompanyIntroPolicy", GetCompanyIntroPolicyArg()).resultData);
    ASSERT_EQ(result.policyInfoList.size(), times.size());
    for (size_t index = 0; index < times.size(); ++index) {
        const auto& [time, seconds] = times[index];
        EXPECT_EQ(result.policyInfoList[index].startTime, seconds) << time;
        EXPECT_EQ(result.policyInfoList[index].endTime, seconds) << time;
    }
}

TEST_F(Others, CompanyConfigIsReportedUnderItsGroupOrKey)
{
    serveDomains({"plussvr"});
    setSetting("NubeoRPCOkRV", 1000);
    GetCompanyConfigArg arg;
    arg.companyId = "7";
    arg.key = "k";
    call("others.getCompanyConfig", arg);
    arg.groupKey = "security";
    call("others.getCompanyConfig", arg);

    const std::vector<UsageEvent> events = usageEvents("cloud_perf_zorqrpc");
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].fields["uri"], "k");
    EXPECT_EQ(events[1].fields["uri"], "g-security");
}

TEST_F(Others, TransferSignaturesCoverWhatIsSent)
{
    serveDomains({"api-office"});
    setSetting("mobileTransAccessId", "id");
    setSetting("mobileTransSecretKey", "secret");
    call("others.getMobileTransPubKey", GetMobileTransPubKeyArg());
    call("others.createMobileTransSession", CreateMobileTransSessionArg());

    const std::vector<HttpRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 2U);
    for (const HttpRequest& request : requests) {
        QByteArrayList parts{request.method, request.target, request.headers["date"]};
        if (!request.body.isEmpty())
            parts.append(QCryptographicHash::hash(request.body, QCryptographicHash::Md5).toHex().toBase64());
        parts << request.headers["content-type"] << request.headers["client-type"];
        const QByteArray signature =
            QMessageAuthenticationCode::hash(parts.join('&').toLower(), "secret", QCryptographicHash::Sha1);
        EXPECT_EQ(request.headers["authorization"], QByteArray("QUARN:id:" + signature.toHex().toBase64()));
    }
}

TEST_F(Others, UserConfigUrlIsWorkedOutOnce)
{
    serveDomains({"psvrconf"});
    call("others.getUserConfig", GetUserConfigArg());
    setProfile(R"({"domains": {}})");
    call("others.setUserConfig", SetUserConfigArg());
    EXPECT_EQ(server.requestCount(), 2U);
}

TEST_F(Others, WebRequestTakesItsTimeoutFromTheOptions)
{
    HttpReply slow;
    slow.delay = std::chrono::milliseconds(500);
    server.answerWith(slow);
    WebCommonRequestArg arg;
    arg.hostNode = server.url().toStdString();
    arg.reqType = 2;
    arg.extraParam["timeout"] = "1";
    EXPECT_EQ(call("others.webCommonRequest", arg).resultState, ResultState::Ok) << "the base information wins";

    arg.baseInfo.timeout = 0;
    arg.extraParam["timeout"] = "9223372036854775807";
    EXPECT_EQ(call("others.webCommonRequest", arg).resultState, ResultState::Ok);

    arg.extraParam["timeout"] = "1";
    EXPECT_EQ(call("others.webCommonRequest", arg).resultState, ResultState::EngineError);
}

TEST_F(Others, WholeUrlAsPathIsNotSentWithoutDomainManager)
{
    setProfile(R"({"domains": false})");
    WebCommonRequestArg web;
    ContactOperateArg contact;
    web.api = contact.api = server.url().toStdString();
    web.reqType = contact.reqType = 2;
    EXPECT_EQ(call("others.webCommonRequest", web).resultState, ResultState::EngineError);
    EXPECT_EQ(call("others.contactOperate", contact).resultState, ResultState::EngineError);
    EXPECT_EQ(server.requestCount(), 0U);
}

TEST_F(Others, PictureUrlThatTheHostRefusesIsNotRequested)
{
    GetBlindWaterMarkPictureBase64Arg arg;
    arg.url = server.url().toStdString() + "/picture";
    EXPECT_EQ(call("others.getBlindWaterMarkPictureBase64", arg).resultState, ResultState::Ok);

    standin::updateProfile({{"refusedUrls", QJsonArray{QString::fromStdString(arg.url)}}});
    EXPECT_EQ(call("others.getBlindWaterMarkPictureBase64", arg).resultState, ResultState::EngineError);
    EXPECT_EQ(server.requestCount(), 1U);
}

} // namespace
} // namespace test
