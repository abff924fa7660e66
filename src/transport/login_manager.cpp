#include "transport/login_manager.h"

#include "core/support/logger.h"
#include "core/support/objects.h"
#include "core/support/settings.h"
#include "core/support/version.h"
#include "host/services.h"
#include "transport/client_identity.h"

namespace quarn::nubeo {
namespace {

QString userTypeText(const HostAccount& account)
{
    QStringList types;
    for (auto type = account.memberships.keyBegin(); type != account.memberships.keyEnd(); ++type)
        types.append(text(*type));
    return types.join(',');
}

KNubeoapiLoginCache loginOf(const HostAccount& account)
{
    const HostAccount::LoginRecord& login = account.login;
    return {true, account.userId, userTypeText(account), login.accessId, login.secretKey, login.skey, login.sids};
}

KNubeoapiLoginCache loginFromCloudService()
{
    HostCloudService* service = HostCoreApplication::cloudService();
    if (!service)
        return {};
    const QMap<QString, QString> info = service->loginInfo();
    const QString sids = info.value("quarnSids", info["quarnsids"]); // Hosts spell it either way.
    return {true, info["userId"], info["usertype"], info["accessID"], info["secretKey"], info["quarnskey"], sids};
}

HostAccountPtr getLastLoginedAccount(HostAccountSdk& sdk)
{
    constexpr auto function = "quarn::nubeo::KNubeoapiLoginMgr::getLastLoginedAccount";
    HostAccountService* service = sdk.getAccountService();
    if (!service) {
        NUBEO_LOG_ERROR(function, "getAccountService failed.");
        return nullptr;
    }
    HostAccountDataHandler* handler = service->getDataHandler();
    if (!handler) {
        NUBEO_LOG_ERROR(function, "getDataHandler failed.");
        return nullptr;
    }
    return handler->lastLoginedAccount(0);
}

} // namespace

KNubeoapiLoginMgr::KNubeoapiLoginMgr()
    : appName(pluginAppName()), directGet(isSettingExactlyTrue("NubeoDirectGetLoginInfo"))
{
    moveToApplicationThread(*this);
    HostAccountSdk* sdk = HostCoreApplication::accountSdk();
    fromAccountSdk = sdk && sdk->isEnable(appName);
    NUBEO_LOG_INFO("quarn::nubeo::KNubeoapiLoginMgr::KNubeoapiLoginMgr",
                   fromAccountSdk ? "get logininfo from accountSdk" : "get logininfo from cloudService");
    if (directGet)
        return;

    if (fromAccountSdk) {
        connect(sdk, &HostAccountSdk::currentAccountChanged, this, &KNubeoapiLoginMgr::onSdkCurrentAccountChanged);
        connect(sdk, &HostAccountSdk::loginInfoChanged, this, &KNubeoapiLoginMgr::onSdkLoginInfoChanged);
        connect(sdk, &HostAccountSdk::memberInfoChanged, this, &KNubeoapiLoginMgr::onSdkMemberInfoChanged);
        onSdkCurrentAccountChanged();
    } else if (const HostCloudService* service = HostCoreApplication::cloudService()) {
        connect(service, &HostCloudService::loginStatusChanged, this, &KNubeoapiLoginMgr::onLoginStatusChanged);
        connect(service, &HostCloudService::sigVipInfoChanged, this, &KNubeoapiLoginMgr::onLoginStatusChanged);
        onLoginStatusChanged();
    }
}

KNubeoapiLoginMgr& KNubeoapiLoginMgr::instance()
{
    static auto& manager = *new KNubeoapiLoginMgr; // Never destroyed: even a call after the stop is reported with it.
    return manager;
}

KNubeoapiLoginCache KNubeoapiLoginMgr::currentLogin() const
{
    if (directGet)
        return fromAccountSdk ? _loginInfoFromAccountSdk() : loginFromCloudService();
    const QReadLocker locker(&lock);
    return cache;
}

KNubeoapiLoginCache KNubeoapiLoginMgr::_loginInfoFromAccountSdk() const
{
    HostAccountSdk* sdk = HostCoreApplication::accountSdk();
    HostAccountPtr account = sdk ? sdk->getAccount(appName) : nullptr;
    if (account && !account->loggedIn && enableFromLastLogin)
        account = getLastLoginedAccount(*sdk);
    return account ? loginOf(*account) : KNubeoapiLoginCache();
}

QString KNubeoapiLoginMgr::getBaseCookie()
{
    return fillText("hl=%1;quarnclient=true;oversea=0;", clientLanguage());
}

QString KNubeoapiLoginMgr::getSidsCookie() const
{
    const KNubeoapiLoginCache login = currentLogin();
    if (!login.exists)
        return {};
    return getBaseCookie() +
           fillText("quarn_sid=%1;quarnua=%2;quarn_sids=%3;", login.skey, hostBase64UserAgent(), login.sids);
}

bool KNubeoapiLoginMgr::isUserChanged(const QString& userId) const
{
    return !userId.isEmpty() && userId.compare(getUserId(), Qt::CaseInsensitive) != 0;
}

bool KNubeoapiLoginMgr::attachAuthCookiesAndHeaders(HttpHeaderMap& headers, const KNubeoapiHttpRequest& request,
                                                    const QString& url)
{
    HostAccountSdk* sdk = HostCoreApplication::accountSdk();
    HostAuthProvider* provider = sdk ? sdk->getAuthProvider() : nullptr;
    if (!provider) {
        NUBEO_LOG_ERROR("quarn::nubeo::KNubeoapiLoginMgr::attachAuthCookiesAndHeaders",
                        sdk ? "getAuthProvider failed." : "getAccountSDK failed.");
        return false;
    }
    const QUrl target(url);
    return provider->attachCookies(headers, target) &&
           provider->attachHeaders(headers, QLatin1String(httpMethodName(request.method)), target);
}

HostAccountPtr KNubeoapiLoginMgr::changedAccount(const char* function) const
{
    HostAccountSdk* sdk = HostCoreApplication::accountSdk();
    HostAccountPtr account = sdk ? sdk->getAccount(appName) : nullptr;
    if (account)
        NUBEO_LOG_INFO(function, "userId:%1, isLogin:%2", account->userId, int{account->loggedIn});
    return account;
}

void KNubeoapiLoginMgr::onSdkCurrentAccountChanged()
{
    if (const auto account = changedAccount("quarn::nubeo::KNubeoapiLoginMgr::onSdkCurrentAccountChanged"))
        _updateLoginCache(loginOf(*account));
}

void KNubeoapiLoginMgr::onSdkLoginInfoChanged()
{
    if (const auto account = changedAccount("quarn::nubeo::KNubeoapiLoginMgr::onSdkLoginInfoChanged"))
        _updateLoginCache(loginOf(*account));
}

void KNubeoapiLoginMgr::onSdkMemberInfoChanged()
{
    if (const auto account = changedAccount("quarn::nubeo::KNubeoapiLoginMgr::onSdkMemberInfoChanged")) {
        KNubeoapiLoginCache login = currentLogin();
        login.userType = userTypeText(*account);
        _updateLoginCache(login);
    }
}

void KNubeoapiLoginMgr::onLoginStatusChanged()
{
    if (const KNubeoapiLoginCache login = loginFromCloudService(); login.exists)
        _updateLoginCache(login);
}

void KNubeoapiLoginMgr::_updateLoginCache(const KNubeoapiLoginCache& login)
{
    const QWriteLocker locker(&lock);
    cache = login;
    NUBEO_LOG_INFO("quarn::nubeo::KNubeoapiLoginMgr::_updateLoginCache", "loginCache Changed,userId:%1", login.userId);
}

} // namespace quarn::nubeo
