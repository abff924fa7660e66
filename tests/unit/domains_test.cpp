/*
 * Checks how a numeric id, or a key, turns into the URL of a service. The tests describe the host
 * in a profile, with its table of domains, managed configuration and settings, and then ask by id
 * through urlOf or by key through domainUrl. An id may lead to another key when a managed item is
 * set, and may add a path to the URL found. The roaming choice is made once and then kept, so the
 * order of profile changes and lookups matters there.
 */
#include "host_fixture.h"
#include "transport/domains.h"

namespace test {
namespace {

using namespace quarn::nubeo;
using Domains = HostTest;

// Takes any integer, so that ids without a service, such as -1, can be looked up too.
QString urlOf(int id, bool roaming = false)
{
    return KNubeoapiDomain::instance().getDomainById(static_cast<Domain>(id), roaming);
}

TEST_F(Domains, EachIdHasItsServiceByTheManagedConfiguration)
{
    // clang-format off
    const QMap<int, QString> plain{
        {0, "zorq"}, {1, "ACCOUNT"}, {2, "ACCOUNT"}, {3, "ACCOUNT"}, {4, "push"}, {6, "home"}, {14, "account"},
        {16, "login"}, {17, "login"}, {18, "auth"}, {22, "root"}, {24, "ad"}, {25, "notice"}, {27, "vasapi"},
        {28, "pelmoapiquarn/proxy/pelmo"}, {29, "vasapicdn"}, {30, "feedback"}, {31, "syncsettings"}, {32, "note"},
        {33, "msgpush"}, {34, "roaming"}, {36, "form"}, {37, "discussion"}, {38, "msgcenter"}, {39, "ranva"},
        {43, "pelmoapiquarn/proxy/skin"}, {46, "docteamrest"}, {47, "ranva"}, {48, "deviceapi"}, {49, "fileoperate"},
        {50, "pelmoapi"}, {51, "docscn"}, {52, "plussvr"}, {59, "cloudnotify"}, {60, "softbusdevice"},
        {61, "docsdapi"}, {62, "coopmsgcenter"}, {65, "api"}, {67, "clouddoc"}, {68, "ranva_api"},
        {69, "ranva_api_spec"}, {71, "office_message_api"}};
    // clang-format on
    const std::pair<const char*, QMap<int, QString>> changesByItem[] = {
        {"Unrelated", {}},
        {"IntranetVersion", {{2, "vip"}, {3, "apivip"}, {17, "loginlist"}}},
        {"DriveDomain", {{23, "drive"}}},
        {"PlusDomain", {{35, "plus"}}},
        {"msgCenterDomainIntegration", {{62, "globalmsgcenter"}, {71, "globalmsgcenter"}}},
    };

    // Each key is its own URL.
    QJsonObject urls;
    // Only the part before the first slash goes into the table. For id 28 that is "pelmoapiquarn",
    // so the "/proxy/pelmo" in the expected URL must be added by the lookup.
    for (const auto& [item, changes] : changesByItem) {
        for (const QString& url : plain.values() + changes.values())
            urls.insert(url.section('/', 0, 0), url.section('/', 0, 0));
    }
    // The capitals tell the account URL apart from the table's "account", which id 14 uses.
    standin::updateProfile({{"domains", urls}, {"accountUrl", "ACCOUNT"}});

    // One managed item at a time, over 101 ids. An id that neither map lists is expected to give
    // an empty string, as 23 does unless DriveDomain is set.
    for (const auto& [item, changes] : changesByItem) {
        standin::updateProfile({{"managedConfig", QJsonObject{{item, true}}}});
        for (int id = -1; id < 100; ++id)
            EXPECT_EQ(urlOf(id), changes.value(id, plain[id])) << item << ' ' << id;
    }
}

TEST_F(Domains, TableCutsOneTrailingSlashAndAKeyLookupNone)
{
    setProfile(R"({"domains": {"zorq": "http://a/", "push": "http://b//", "home": "http://c\\"}})");
    EXPECT_EQ(urlOf(0), "http://a");
    EXPECT_EQ(urlOf(4), "http://b/");
    EXPECT_EQ(urlOf(6), "http://c");
    EXPECT_EQ(urlOf(28), "/proxy/pelmo");
    EXPECT_EQ(domainUrl("zorq"), "http://a/");
    EXPECT_EQ(urlOf(0, true), "http://a");
}

TEST_F(Domains, HostWithoutADomainManagerHasNoUrls)
{
    setProfile(R"({"domains": false})");
    EXPECT_EQ(urlOf(1), "");
    EXPECT_EQ(domainUrl("drive"), "");
}

TEST_F(Domains, RoamingDomainIsChosenOnce)
{
    setProfile(R"({"domains": {"drive": "drive", "roaming": "first"},
                   "settings": {"QUARNCloud/SupportRoamingUrlFlag": true, "QUARNCloud/bestRoamingDomain": "best"}})");
    // The table's roaming entry wins over the "best" setting, because the switch that would
    // activate the setting is absent.
    EXPECT_EQ(urlOf(23, true), "first");
    EXPECT_EQ(urlOf(23), "drive");
    // The plain lookup of id 34 follows the new table, but the roaming lookup keeps "first".
    setProfile(R"({"domains": {"roaming": "second"}})");
    EXPECT_EQ(urlOf(34), "second");
    EXPECT_EQ(urlOf(34, true), "first");
}

// Here the switch is set, so the setting supplies the domain.
TEST_F(Domains, RoamingDomainMayComeFromASetting)
{
    setProfile(R"({"settings": {"QUARNCloud/SupportRoamingUrlFlag": true, "QUARNCloud/bestRoamingDomainSwitch": true,
                                "QUARNCloud/bestRoamingDomain": "best"}})");
    EXPECT_EQ(urlOf(23, true), "best");
}

} // namespace
} // namespace test
