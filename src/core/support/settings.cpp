#include "core/support/settings.h"

#include "host/application.h"
#include "host/runtime.h"

namespace quarn::nubeo {
namespace {

bool accountSdkEnables(const char* feature)
{
    HostAccountSdk* sdk = HostCoreApplication::accountSdk();
    return sdk && sdk->isEnable(feature);
}

} // namespace

bool isSettingExactlyTrue(const char* key)
{
    return KNubeoApiSetting().value(key, "true").toString() == "true";
}

bool isSupportDriveReplaceZorq()
{
    static const bool on = hostFeatureSwitchState("supportDriveReplaceZorq", true, HostProductRegInfo());
    return on;
}

bool isNeedChecksum()
{
    static const bool on = !hostManagedConfigSupport("IntranetVersion") && accountSdkEnables("NeedChecksum");
    return on;
}

bool isNubeoSupportProxy()
{
    static const bool on =
        !accountSdkEnables("enableGlobalNetworkProxy") && KNubeoApiSetting().value("NubeoSupportProxy", true).toBool();
    return on;
}

} // namespace quarn::nubeo
