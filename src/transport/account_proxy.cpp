#include "transport/account_proxy.h"

#include "host/application.h"

namespace quarn::nubeo {

QNetworkProxy proxyFromAccount()
{
    enum ProxyType { Always = 1, UnlessDisabled = 2 };

    HostAccountSdk* sdk = HostCoreApplication::accountSdk();
    const QVariantHash proxy =
        sdk ? sdk->getAccountProperty(QStringLiteral("networkProxy"), {}).toHash() : QVariantHash();
    const int type = proxy.value(QStringLiteral("proxyType")).toInt();
    if (type != Always && (type != UnlessDisabled || proxy["proxyDisable"].toBool()))
        return {};
    return {QNetworkProxy::HttpProxy, proxy["proxyHostName"].toString(),
            static_cast<quint16>(proxy["proxyPort"].toUInt()), proxy["proxyUser"].toString(),
            proxy["proxyPassWord"].toString()};
}

} // namespace quarn::nubeo
