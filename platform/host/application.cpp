#include "host/application.h"

#include "notifications.h"
#include "standin/profile.h"

#include <QCoreApplication>
#include <QJsonArray>

using standin::profileValue;

namespace {

HostAccountPtr accountFromProfile(const char* key)
{
    const QJsonValue json = profileValue(key);
    if (!json.isObject())
        return nullptr;

    const auto text = [&](const char* member) { return json[QLatin1String(member)].toString(); };
    auto account = std::make_shared<HostAccount>();
    account->loggedIn = json[QLatin1String("loggedIn")].toBool(true);
    account->statusCode = json[QLatin1String("statusCode")].toInt();
    account->userId = text("userId");
    account->login = {text("skey"), text("sids"), text("accessId"), text("secretKey")};
    const QJsonArray memberTypes = json[QLatin1String("memberTypes")].toArray();
    for (const QJsonValue& type : memberTypes)
        account->memberships.insert(type.toInt(), {});
    return account;
}

class AccountSdk final : public HostAccountSdk, HostAccountService, HostAccountDataHandler, HostAuthProvider
{
    bool isEnable(const QString& name) override { return profileValue("accountSdk").toArray().contains(name); }
    HostAccountPtr getAccount(const QString& /*name*/) override { return accountFromProfile("account"); }
    HostAccountPtr lastLoginedAccount(int /*index*/) override { return accountFromProfile("lastAccount"); }
    HostAccountService* getAccountService() override { return this; }
    HostAccountDataHandler* getDataHandler() override { return this; }
    HostAuthProvider* getAuthProvider() override { return this; }

    QVariant getAccountProperty(const QString& name, const QVariant& byDefault) override
    {
        const QJsonValue value = profileValue("accountProperties")[name];
        return value.isUndefined() ? byDefault : value.toVariant();
    }

    bool attachCookies(QVariantMap& headers, const QUrl& /*url*/) override
    {
        const QString cookie = profileValue("authProvider")[QLatin1String("cookie")].toString();
        if (!cookie.isEmpty())
            headers["Cookie"] = headers.value("Cookie").toString() + cookie;
        return true;
    }

    bool attachHeaders(QVariantMap& headers, const QString& /*method*/, const QUrl& /*url*/) override
    {
        headers.insert(profileValue("authProvider")[QLatin1String("headers")].toObject().toVariantMap());
        return true;
    }
};

class CloudService final : public HostCloudService
{
    QMap<QString, QString> loginInfo() override
    {
        QMap<QString, QString> info;
        const QJsonObject json = profileValue("cloudService").toObject();
        for (auto entry = json.begin(); entry != json.end(); ++entry)
            info.insert(entry.key(), entry->toString());
        return info;
    }
};

class DomainManager final : public HostDomainManager
{
    QString getDomainUrl(const QString& key) override { return profileValue("domains")[key].toString(); }
    QString getAccountUrl() override { return profileValue("accountUrl").toString(); }
};

template <class Service>
Service* service(const char* profileKey)
{
    static Service instance;
    const bool present = QCoreApplication::instance() && profileValue(profileKey) != QJsonValue(false);
    return present ? &instance : nullptr;
}

} // namespace

HostAccountSdk* HostCoreApplication::accountSdk()
{
    return service<AccountSdk>("accountSdk");
}

HostCloudService* HostCoreApplication::cloudService()
{
    return service<CloudService>("cloudService");
}

HostDomainManager* HostCoreApplication::domainManager()
{
    return service<DomainManager>("domains");
}

void standin::notifyApplication(const QJsonObject& changes)
{
    if (auto* sdk = HostCoreApplication::accountSdk(); sdk && changes.contains("account"))
        Q_EMIT sdk->currentAccountChanged();
    if (auto* cloud = HostCoreApplication::cloudService(); cloud && changes.contains("cloudService"))
        Q_EMIT cloud->loginStatusChanged();
    const bool domainsChanged =
        changes.contains("domains") || changes.contains("accountUrl") || changes.contains("managedConfig");
    if (auto* domains = HostCoreApplication::domainManager(); domains && domainsChanged)
        Q_EMIT domains->configUpdated();
}
