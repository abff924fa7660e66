// What the case table cannot see.
#include "host_fixture.h"

#include <nubeoapi/records/account_privileges_types.h>
#include <nubeoapi/records/account_user_types.h>
#include <nubeoapi/records/vip_membership_types.h>

#include <zlib.h>

namespace test {
namespace {

using namespace nubeoapi::account;
using namespace nubeoapi::vip;
using Account = LibraryTest;

TEST_F(Account, UserInfoIsSignedOverItsPathByTheSecurityApplication)
{
    setProfile(R"({"applicationKeys": {"securitydoc.account": "own-key", "aa-tqmwet.account": "usual-key"}})");
    GetUserInfoArg arg;
    arg.userId = "10/02";
    call("account.getUserInfo", arg);

    const HttpRequest request = server.requests().at(0);
    EXPECT_EQ(request.target, "/api/user/10%2F02");
    EXPECT_EQ(request.headers["authorization"].toStdString(),
              hostRpcAuthHeaderByKey("securitydoc.account", "own-key", request.target, "QUARN-2", "text")
                  .at("Authorization"));
}

TEST_F(Account, VipConfigIsReportedUnderItsEncodedPathUnlessTheCallerNamesASource)
{
    standin::updateProfile({{"accountUrl", server.url() + "/a b"}});
    setSetting("NubeoRPCOkRV", 1000); // Per thousand: every reply.
    GetVipConfigArg arg;
    call("account.getVipConfig", arg);
    arg.baseInfo.bizSource = "panel";
    call("account.getVipConfig", arg);

    const std::vector<UsageEvent> reports = usageEvents("cloud_perf_zorqrpc");
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[0].fields["uri"], "%2Fa%2520b%2Fapi%2Fvas%2Fpersonal_vip_config");
    EXPECT_EQ(reports[1].fields["uri"], "panel");
}

/// The account service's replies, to either group.
class ChecksummedReply : public LibraryTest
{
protected:
    ChecksummedReply()
    {
        setProfile(R"({"accountSdk": ["nubeoapi_plg_1", "NeedChecksum"],
                       "applicationKeys": {"aa-tqmwet.account": "checksum-key"}})");
    }

    /// Like the service, adds a checksum only when the request asks for one.
    void answer(const QByteArray& original, const QByteArray& delivered)
    {
        server.answerWith([=](const HttpRequest& request) {
            HttpReply reply(delivered);
            if (request.headers["x-resp-check"] == "1") {
                const QByteArray covered =
                    request.headers["authorization"].split(':').last() + "checksum-key" + original;
                const quint32 checksum = crc32(0, reinterpret_cast<const Bytef*>(covered.data()), covered.size());
                reply.headers = {{"X-Resp-Check", "1"}, {"X-Checksum", "v1:" + QByteArray::number(checksum)}};
            }
            return reply;
        });
    }
};

TEST_F(ChecksummedReply, PrivilegesAreReadOnlyFromTheTrueReply)
{
    constexpr auto original = R"({"privileges": {"ocr": {"total": 3}}})";
    constexpr auto altered = R"({"privileges": {"ocr": {"total": 9}}})";

    answer(original, original);
    const NubeoApiResult accepted = call("account.getPrivilegesInfo", GetPrivilegesInfoArg());
    EXPECT_EQ(accepted.resultState, ResultState::Ok);
    EXPECT_EQ(decode<GetPrivilegesInfoResult>(accepted.resultData).PrivilegesInfoMap.at("ocr").total, 3);

    answer(original, altered);
    const NubeoApiResult refused = call("account.getPrivilegesInfo", GetPrivilegesInfoArg());
    const auto unread = decode<GetPrivilegesInfoResult>(refused.resultData);
    EXPECT_EQ(refused.resultState, ResultState::Invalid);
    EXPECT_TRUE(unread.PrivilegesInfoMap.empty());
    EXPECT_EQ(unread.jsonValue, altered);
}

TEST_F(ChecksummedReply, MembershipExpiryIsReadOnlyFromTheTrueReply)
{
    constexpr auto original = R"({"result": "ok", "expire_time": 1})";
    constexpr auto altered = R"({"result": "ok", "expire_time": 9})";

    answer(original, original);
    const NubeoApiResult accepted = call("vip.getDudizuroVipExpiredInfo", GetDudizuroVipExpiredInfoArg());
    EXPECT_EQ(accepted.resultState, ResultState::Ok);
    EXPECT_EQ(decode<GetDudizuroVipExpiredInfoResult>(accepted.resultData).result, "ok");

    answer(original, altered);
    const NubeoApiResult refused = call("vip.getDudizuroVipExpiredInfo", GetDudizuroVipExpiredInfoArg());
    const auto unread = decode<GetDudizuroVipExpiredInfoResult>(refused.resultData);
    EXPECT_EQ(refused.resultState, ResultState::Invalid);
    EXPECT_EQ(unread.result, "");
    EXPECT_EQ(unread.jsonValue, altered);
}

} // namespace
} // namespace test
