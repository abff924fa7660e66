// The three ways in which the library follows the host's configuration centre.
#include "host/runtime.h"
#include "host_fixture.h"
#include "smartnet/config_mirror.h"
#include "smartnet/config_proxy.h"
#include "smartnet/msg_center_switch.h"

namespace test {
namespace {

// Puts groups into the host's configuration centre and reads back what the library stored in the
// host's own configuration. The suites for the mirror and the proxy use it under an alias, which
// gives each its own name in the test output.
class ConfigCenter : public HostTest
{
protected:
    // `groups` is JSON text with the group number as key. With `ready` false the groups are there
    // but the centre does not yet count as ready, the state in which cached values matter.
    static void setGroups(const QString& groups, bool ready = true)
    {
        standin::updateProfile({{"configCenter", QJsonObject{{"ready", ready}, {"groups", json(groups)}}}});
    }

    // An invalid variant becomes a JSON null, which equals neither false nor an empty object, so a
    // comparison with those cannot pass by accident.
    static QJsonValue cached(const QString& key)
    {
        return QJsonValue::fromVariant(hostConfigValue(hostConfigPluginPrefix() + key, {}));
    }
};

using ConfigMirror = ConfigCenter;

TEST_F(ConfigMirror, StartsFromTheCacheThenFollowsTheCentre)
{
    setProfile(R"({"configCache": {"brevane/g/zentabconfig": {"n": 1}}})");
    setGroups(R"({"5": {"n": 2}})", false);
    // The registering thread has ended before the first read, and the updates below must still
    // arrive without it. The centre already holds 2 but is not ready, so the cached 1 is what
    // counts.
    std::thread([] { smartnet::KZentabConfigManager::instance().registerGroup("g", 5); }).join();
    EXPECT_EQ(smartnet::getInt("g", "n", 0), 1);

    setGroups(R"({"5": {"n": 2}})");
    EXPECT_EQ(smartnet::getInt("g", "n", 0), 2);

    // A second registration under the same name changes nothing: group 5 goes on supplying the
    // value, 3 and not 4, and only its object reaches the cache.
    smartnet::KZentabConfigManager::instance().registerGroup("g", 6);
    setGroups(R"({"5": {"n": 3}, "6": {"n": 4}})");
    EXPECT_EQ(smartnet::getInt("g", "n", 0), 3);
    EXPECT_EQ(cached("brevane/g/zentabconfig"), json(R"({"n": 3})"));

    // A group that disappears takes its cached copy along, so the old 3 cannot come back from
    // there.
    setGroups("{}");
    EXPECT_EQ(smartnet::getInt("g", "n", 0), 0);
    EXPECT_EQ(cached("brevane/g/zentabconfig"), QJsonObject());
}

// Values are not converted: the text "true" and the number 1 would both be true if they were. In a
// list the entries that are not strings are dropped, and [5] thus gives an empty list, whereas a
// list that is empty from the start gives the default.
TEST_F(ConfigMirror, ValueOfAnotherTypeReadsAsTheDefault)
{
    setGroups(R"({"5": {"text": "true", "number": 1, "mixed": ["a", 5, "b"], "numbers": [5], "none": []}})");
    smartnet::KZentabConfigManager::instance().registerGroup("g", 5);
    const QStringList byDefault{"default"};
    EXPECT_FALSE(smartnet::getBool("g", "text", false));
    EXPECT_FALSE(smartnet::getBool("g", "number", false));
    EXPECT_EQ(smartnet::getInt("g", "text", 7), 7);
    EXPECT_EQ(smartnet::getInt("unknown", "number", 7), 7);
    EXPECT_EQ(smartnet::getStringList("g", "mixed", byDefault), (QStringList{"a", "b"}));
    EXPECT_EQ(smartnet::getStringList("g", "numbers", byDefault), QStringList());
    EXPECT_EQ(smartnet::getStringList("g", "none", byDefault), byDefault);
    EXPECT_EQ(smartnet::getStringList("g", "text", byDefault), byDefault);
}

// The cache alone is not enough: without a centre the cached 1 is ignored and the default 7
// returned.
TEST_F(ConfigMirror, HostWithoutACentreGivesDefaults)
{
    setProfile(R"({"configCenter": false, "configCache": {"brevane/g/zentabconfig": {"n": 1}}})");
    smartnet::KZentabConfigManager::instance().registerGroup("g", 5);
    EXPECT_EQ(smartnet::getInt("g", "n", 7), 7);
}

using ConfigProxy = ConfigCenter;

// The last argument of getBool selects between the answer kept for this run, with true, and the
// present value, with false.
TEST_F(ConfigProxy, EachItemKeepsItsFirstAnswer)
{
    KZenTabCloudManager& proxies = KZenTabCloudManager::instance();
    const KZentabProxyKey key{hostConfigPluginPrefix() + "p/", 60, 5};
    const QString groups = R"({"5": {"early": true, "remembered": false, "late": true}})";
    setProfile(R"({"configCache": {"p/remembered": true}})");
    setGroups(groups, false);
    // Nothing is cached for this item and the centre is not ready, so the default becomes the
    // answer that is kept.
    EXPECT_FALSE(proxies.getBool(key, "early", false, true));
    EXPECT_TRUE(proxies.getBool(key, "remembered", false, true));

    setGroups(groups);
    EXPECT_FALSE(proxies.getBool(key, "early", false, true));
    EXPECT_TRUE(proxies.getBool(key, "early", false, false));
    EXPECT_TRUE(proxies.getBool(key, "remembered", false, true));
    // The cache has moved on to the centre's false while the kept answer is still true.
    EXPECT_EQ(cached("p/remembered"), false);

    // This item was not asked for before, yet it answers with the true of the previous update. Its
    // answer was therefore fixed when the centre's groups arrived, not at the first question.
    setGroups(R"({"5": {"late": false}})");
    EXPECT_TRUE(proxies.getBool(key, "late", false, true));
}

// Nested lists and objects come through whole, null counts as no value, and group 0 yields the
// default although group 5 has the item. The i18n item is also found in the host's configuration,
// under a key without the plugin's prefix.
TEST_F(ConfigProxy, ConvertsEveryKindOfItem)
{
    KZenTabCloudManager& proxies = KZenTabCloudManager::instance();
    const KZentabProxyKey key{hostConfigPluginPrefix() + "p/", 128, 5};
    setGroups(R"({"5": {"tree": {"a": [1.5, "b", null, {"c": true}]}, "other": null, "x_i18n_title": "Titel"}})");
    EXPECT_EQ(QJsonValue::fromVariant(proxies.value(key, "tree", {})), json(R"({"a": [1.5, "b", null, {"c": true}]})"));
    EXPECT_EQ(proxies.value(key, "other", 7).toInt(), 7);
    EXPECT_EQ(hostConfigValue("i18n/2", {}).toString(), "Titel");
    EXPECT_EQ(proxies.value({key.cachePrefix, 128, 0}, "tree", 7).toInt(), 7);
}

class MsgCenterSwitch : public ConfigCenter
{
protected:
    // With this managed item the decision is left to the centre, which the tests on readiness,
    // cache and type depend on.
    MsgCenterSwitch() { setProfile(R"({"managedConfig": {"Tirlomb": true}})"); }

    // `value` is inserted as raw JSON: `true` is a boolean, and the same word with quotes inside
    // is a string.
    static void setItem(const QString& value, bool ready = true)
    {
        setGroups(R"({"64776": {"msgCenterDomainIntegration": )" + value + "}}", ready);
    }

    static constexpr auto cacheKey = "cloudModule/msgCenterDomainIntegration";
};

TEST_F(MsgCenterSwitch, ManagedConfigurationDecidesUnlessItDefersToTheCentre)
{
    setItem("true");
    // The centre says true throughout, so a bare path means that it was not consulted or was
    // overruled. The first item switches the integration on by itself, the second defers to the
    // centre, and the local switch cancels that deferral.
    const std::pair<QString, const char*> cases[] = {
        {"{}", "/p"},
        {R"({"msgCenterDomainIntegration": 1})", "/office/v5/message/msgcenter/p"},
        {R"({"Tirlomb": 1})", "/office/v5/message/msgcenter/p"},
        {R"({"Tirlomb": 1, "LocalDomainIntegrationSwitch": 1})", "/p"},
    };
    for (const auto& [managed, path] : cases) {
        standin::updateProfile({{"managedConfig", json(managed)}});
        EXPECT_EQ(msgCenterIntegratedPath("/p"), path) << managed.toStdString();
    }
}

// With neither a ready centre nor a cached value the switch is on. Each later value goes to the
// cache for the next start, while the answer of this run stays as it was.
TEST_F(MsgCenterSwitch, IsOnUntilTheCentreIsKnownAndChangesAtTheNextStart)
{
    setItem("false", false);
    EXPECT_TRUE(isMsgCenterDomainIntegrationEnabled());
    for (const bool value : {false, true, false}) {
        setItem(value ? "true" : "false");
        EXPECT_EQ(cached(cacheKey), value);
        EXPECT_TRUE(isMsgCenterDomainIntegrationEnabled());
    }
}

// The cached false wins both over the centre's unready true and over the default of on.
TEST_F(MsgCenterSwitch, TakesTheLastRunsAnswerWhileTheCentreIsNotReady)
{
    hostConfigSetValue(hostConfigPluginPrefix() + cacheKey, false);
    setItem("true", false);
    EXPECT_FALSE(isMsgCenterDomainIntegrationEnabled());
}

// Once the centre is ready, an item of the wrong type means off, not the default of on.
TEST_F(MsgCenterSwitch, IsOffForAnItemThatIsNoBoolean)
{
    setItem(R"("true")");
    EXPECT_FALSE(isMsgCenterDomainIntegrationEnabled());
}

} // namespace
} // namespace test
