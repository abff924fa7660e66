#include "transport/client_identity.h"

#include "core/support/settings.h"
#include "core/support/text.h"
#include "core/support/version.h"
#include "host/application.h"
#include "host/runtime.h"

namespace quarn::nubeo {

QString QComm::getUserAgent()
{
    static const QString userAgent =
        fillText("nubeo/%1 (%2;U;%3) Version/%4 (%5)", currentPluginVersion(), hostOsVersion(), clientLanguage(),
                 clientVersion(), hostVersionIdentifier());
    return userAgent;
}

QString clientLanguage()
{
    return hostUserLanguages(true).value(0, QStringLiteral("en_US"));
}

QString clientType()
{
    return QStringLiteral("quarn-pc");
}

QString clientVersion()
{
    return KNubeoApiCommonSetting().value(QStringLiteral("Version"), QStringLiteral("8.1.0.X")).toString();
}

QString distributionSource()
{
    return KNubeoApiCommonSetting().value(QStringLiteral("DistSrc")).toString();
}

bool isClientCredit()
{
    constexpr int statusWithoutCredit = 1;
    HostAccountSdk* sdk = HostCoreApplication::accountSdk();
    const HostAccountPtr account = sdk ? sdk->getAccount({}) : nullptr;
    return account && account->loggedIn && account->statusCode != statusWithoutCredit;
}

} // namespace quarn::nubeo
