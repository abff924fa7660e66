// What the library expects of the host's services library, apart from the application object and the configuration
// centre. Everything here may be called from any thread.
#pragma once

#include "host/export.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <map>
#include <string>

HOST_API bool hostCollectRunInfo(const QString& moduleName);
HOST_API void hostLogInfo(const std::wstring& tag, const std::wstring& text);
HOST_API void hostLogError(const std::wstring& tag, const std::wstring& text);

HOST_API bool hostIsSupported(quint64 capability);
HOST_API QString hostDeviceId();
HOST_API QString hostDeviceId3();
HOST_API QString hostUuid();
HOST_API QString hostBase64UserAgent();

/// The object in `text`; an empty one when it holds none.
HOST_API QJsonObject hostStringToJson(const QString& text);

// Request signing

using HostRpcHeaderData = std::map<std::string, std::string>;

HOST_API HostRpcHeaderData hostRpcAuthHeaderByApp(const QString& appId, const QString& service, const QByteArray& body,
                                                  const QString& scheme, const QString& contentType);
HOST_API HostRpcHeaderData hostRpcAuthHeaderByKey(const QString& accessId, const QString& secretKey,
                                                  const QByteArray& body, const QString& scheme,
                                                  const QString& contentType);
HOST_API HostRpcHeaderData hostRpcCookieHeader(const QByteArray& body, const QString& contentType);
HOST_API QString hostRpcQuerySecretKey(const QString& appId, const QString& service, const QString& extra);

// Encryption. The output texts may hold line breaks.

struct HOST_API HostAesEncrypt
{
    static bool generateAesKey(QString& out, int length);
    static bool aesEncrypt(const QByteArray& constant, const QByteArray& key, const QByteArray& data, QString& out);
};

struct HOST_API HostRsaEncrypt
{
    static bool rsaEncrypt(const QString& publicKey, const QByteArray& data, QString& out);
};

// Usage events

class HOST_API HostUsageReporter
{
public:
    using Fields = QHash<QString, QString>;

    /// Null when the host has no reporter.
    static HostUsageReporter* instance();

    virtual ~HostUsageReporter() = default;
    virtual bool canSendByCurUser(int samplingClass, bool perUser) = 0;
    virtual void postGeneralEvent(const QString& name, const Fields& fields, int category, int priority,
                                  int samplingKind) = 0;
};

// Storage figures

struct CloudSpaceInfo
{
    qint64 total = 0;
    qint64 used = 0;
    QString description;
    bool valid = false;
};

class HOST_API ICloudSpaceInfoManager
{
public:
    virtual ~ICloudSpaceInfoManager() = default;

    /// Must be called on the application's thread.
    virtual void updateCloudSpaceInfo(const CloudSpaceInfo& info, const QString& source, const QString& reply) = 0;
};

/// Null when the host does not keep the figures.
HOST_API ICloudSpaceInfoManager* hostCloudSpaceInfoManager();
