// What the library expects of the host's runtime library. Everything here may be called from any thread.
#pragma once

#include "host/export.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <functional>

class QLibrary;

// Settings stores

class HOST_API HostCommonSettings : public QSettings
{
public:
    explicit HostCommonSettings(Scope scope);
};

class HOST_API HostCloudSettings : public QSettings
{
public:
    explicit HostCloudSettings(Scope scope);
};

// Switches

struct HostProductRegInfo
{};

HOST_API bool hostFeatureSwitchState(const QString& name, bool byDefault, const HostProductRegInfo& product);

/// Whether the managed configuration holds the item.
HOST_API bool hostManagedConfigSupport(const QByteArray& name);
HOST_API QString hostManagedConfigValue(const QByteArray& group, const QByteArray& key);

/// Whether a URL that came from outside may be requested.
HOST_API bool hostCheckUrl(const QString& url);

// The cache of the configuration centre

struct HostConfigOptions
{};

HOST_API QString hostConfigPluginPrefix();
HOST_API QVariant hostConfigValue(const QString& key, const QVariant& byDefault, const HostConfigOptions& options = {});
HOST_API bool hostConfigSetValue(const QString& key, const QVariant& value, const HostConfigOptions& options = {});
HOST_API bool hostConfigFlushWrite(const QString& key, const QVariant& value,
                                   const std::function<void(bool)>& done = {}, const QVariantMap& extra = {},
                                   const HostConfigOptions& options = {});

// Modules

/// The loaded module, which the host owns, or null when the host's plug-in loader does not know it.
HOST_API QLibrary* hostLoadPluginModule(const QString& name, const QString& extra = {});
HOST_API QString hostFrameworksDir(const QString& extra = {}, bool* found = nullptr);
HOST_API QString hostLibRelativePath(const QString& name, const QString& extra = {});
HOST_API QString hostPluginPath(const QString& name, const QString& extra = {});
HOST_API QString hostLibFileName(const QString& name);

// Identity

enum class HostLanguageFormat { LocaleName = 0, LanguageTag = 1 };

HOST_API QString hostAppName();
HOST_API QString hostVersion();
HOST_API QString hostVersionIdentifier();
HOST_API QString hostOsVersion();
HOST_API QString hostDistributionNumber();
HOST_API QString hostLanguage(HostLanguageFormat format, bool withRegion);
HOST_API QString hostUiLanguage(bool withRegion);
HOST_API QStringList hostUserLanguages(bool withRegion);
HOST_API QChar hostLocaleNameSeparator();
HOST_API QChar hostLangNameSeparator();

// Performance probes

struct HOST_API HostPerfEnvState
{
    HostPerfEnvState(const char* tag, const char* extra);

    quint16 id1;
    quint16 id2;
};

HOST_API extern std::atomic<bool> hostPerfToolEnabled;
HOST_API void hostPerfLogBegin(int kind, quint16 id1, quint16 id2);
HOST_API void hostPerfLogEnd(int kind, quint16 id1, quint16 id2);
