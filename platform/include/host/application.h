// The host's application object and the services that it gives out. The host owns them all, any may be absent, and
// they may be called from any thread.
#pragma once

#include "host/export.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QUrl>
#include <QVariant>

#include <memory>

/// A snapshot of one account.
struct HostAccount
{
    struct LoginRecord
    {
        QString skey;
        QString sids;
        QString accessId;
        QString secretKey;
    };

    bool loggedIn = false;
    int statusCode = 0;
    QString userId;
    LoginRecord login;
    QMap<int, QDateTime> memberships; ///< The end of each membership, by its type.
};

using HostAccountPtr = std::shared_ptr<const HostAccount>;

class HOST_API HostAccountDataHandler
{
public:
    virtual ~HostAccountDataHandler() = default;
    virtual HostAccountPtr lastLoginedAccount(int index) = 0;
};

class HOST_API HostAccountService
{
public:
    virtual ~HostAccountService() = default;
    virtual HostAccountDataHandler* getDataHandler() = 0;
};

class HOST_API HostAuthProvider
{
public:
    virtual ~HostAuthProvider() = default;
    virtual bool attachCookies(QVariantMap& headers, const QUrl& url) = 0;
    virtual bool attachHeaders(QVariantMap& headers, const QString& method, const QUrl& url) = 0;
};

class HOST_API HostAccountSdk : public QObject
{
    Q_OBJECT

public:
    virtual bool isEnable(const QString& name) = 0;

    /// The account that the named plug-in uses; the current one for an empty name.
    virtual HostAccountPtr getAccount(const QString& name) = 0;
    virtual QVariant getAccountProperty(const QString& name, const QVariant& byDefault) = 0;
    virtual HostAccountService* getAccountService() = 0;
    virtual HostAuthProvider* getAuthProvider() = 0;

Q_SIGNALS:
    void currentAccountChanged();
    void loginInfoChanged();
    void memberInfoChanged();
};

/// Holds the login in hosts whose account SDK does not serve the library.
class HOST_API HostCloudService : public QObject
{
    Q_OBJECT

public:
    virtual QMap<QString, QString> loginInfo() = 0;

Q_SIGNALS:
    void loginStatusChanged();
    void sigVipInfoChanged(const QVariantMap& info);
};

class HOST_API HostDomainManager : public QObject
{
    Q_OBJECT

public:
    virtual QString getDomainUrl(const QString& key) = 0;
    virtual QString getAccountUrl() = 0;

Q_SIGNALS:
    void configUpdated();
};

/// Each function gives null while there is no Qt application object.
struct HOST_API HostCoreApplication
{
    static HostAccountSdk* accountSdk();
    static HostCloudService* cloudService();
    static HostDomainManager* domainManager();
};
