#pragma once

#include "core/support/http_request.h"
#include "host/application.h"

#include <QReadWriteLock>

#include <atomic>

namespace quarn::nubeo {

struct KNubeoapiLoginCache
{
    bool exists = false; ///< The host had an account to ask, logged in or not.
    QString userId;
    QString userType;
    QString accessId;
    QString secretKey;
    QString skey;
    QString sids;
};

/// The library's view of the host's login. It comes from the account SDK or else the cloud service, and is read at each
/// question or, by a setting, from a cache that the host's signals refresh. What is missing reads as empty.
class KNubeoapiLoginMgr : public QObject
{
    Q_OBJECT

public:
    static KNubeoapiLoginMgr& instance();

    /// All values of one and the same login.
    KNubeoapiLoginCache currentLogin() const;

    QString getUserId() const { return currentLogin().userId; }
    QString getSidsCookie() const;
    static QString getBaseCookie();

    /// Whether `userId` names someone, and not the logged-in user.
    bool isUserChanged(const QString& userId) const;

    /// Lets the last logged-in account stand in while nobody is logged in. Holds for the process.
    void setEnableFromLastLogin(bool enable) { enableFromLastLogin = enable; }

    /// Lets the host's auth provider add to the headers.
    static bool attachAuthCookiesAndHeaders(HttpHeaderMap& headers, const KNubeoapiHttpRequest& request,
                                            const QString& url);

protected Q_SLOTS:
    void onSdkCurrentAccountChanged();
    void onSdkLoginInfoChanged();
    void onSdkMemberInfoChanged();
    void onLoginStatusChanged();

private:
    KNubeoapiLoginMgr();

    KNubeoapiLoginCache _loginInfoFromAccountSdk() const;
    HostAccountPtr changedAccount(const char* function) const;
    void _updateLoginCache(const KNubeoapiLoginCache& login);

    const QString appName;
    const bool directGet;
    bool fromAccountSdk = true;
    std::atomic<bool> enableFromLastLogin{false};

    mutable QReadWriteLock lock;
    KNubeoapiLoginCache cache;
};

} // namespace quarn::nubeo
