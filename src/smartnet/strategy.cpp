#include "smartnet/strategy.h"

#include "host/runtime.h"
#include "smartnet/config_groups.h"
#include "smartnet/config_mirror.h"
#include "smartnet/smart_route.h"

namespace smartnet {
namespace {

constexpr auto groupName = "quorlan";

} // namespace

bool isSmartNetworkSwitchOn()
{
    static const bool on = hostManagedConfigSupport("SmartNetworkSwitch") &&
                           !HostCommonSettings(QSettings::UserScope).value("disablecustomresolver", false).toBool();
    return on;
}

std::shared_ptr<KSNNetworkStrategy> defaultNetworkStrategy()
{
    static const auto strategy = std::make_shared<KSNNetworkStrategy>();
    return strategy;
}

KSNNetworkStrategy::KSNNetworkStrategy()
{
    KZentabConfigManager::instance().registerGroup(groupName, ConfigGroup::SmartRouting);
}

bool KSNNetworkStrategy::shouldUseSmartNetwork(INetworkRequest* /*request*/)
{
    return isSmartNetworkSwitchOn() && getBool(groupName, "enable", false);
}

bool KSNCloudDocsNetworkStrategy::shouldUseSmartNetwork(INetworkRequest* request)
{
    return request && defaultNetworkStrategy()->shouldUseSmartNetwork(request) &&
           (smartParamsOf(*request).value(SmartParam::Use).toBool() || getBool(groupName, "nubeoEnableV2", true));
}

} // namespace smartnet
