#include "host/runtime.h"

#include "standin/profile.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QLibrary>
#include <QSysInfo>
#include <QUrl>

#include <dlfcn.h>

#include <cstdio>
#include <map>
#include <mutex>

using standin::identityText;
using standin::profileValue;

namespace {

constexpr auto organisation = "Corvane";

std::mutex cacheMutex;
QHash<QString, QVariant> cache;

std::mutex pluginMutex;
std::map<QString, QLibrary> plugins;

QString ownFolder()
{
    Dl_info self{};
    dladdr(&cache, &self);
    return QFileInfo(QFile::decodeName(self.dli_fname)).absolutePath();
}

void writeProbe(const char* edge, int kind, quint16 id1, quint16 id2)
{
    std::fprintf(stderr, "probe %s %d %u %u\n", edge, kind, id1, id2);
}

} // namespace

HostCommonSettings::HostCommonSettings(Scope scope) : QSettings(scope, organisation, "Office")
{
    beginGroup("6.0/Common");
}

HostCloudSettings::HostCloudSettings(Scope scope) : QSettings(scope, organisation, "QUARNCloud") {}

bool hostFeatureSwitchState(const QString& name, bool byDefault, const HostProductRegInfo& /*product*/)
{
    return profileValue("featureSwitches")[name].toBool(byDefault);
}

bool hostManagedConfigSupport(const QByteArray& name)
{
    return !profileValue("managedConfig")[QLatin1String(name)].isUndefined();
}

QString hostManagedConfigValue(const QByteArray& group, const QByteArray& key)
{
    return profileValue("managedConfig")[QLatin1String(group)][QLatin1String(key)].toString();
}

bool hostCheckUrl(const QString& url)
{
    if (profileValue("refusedUrls").toArray().contains(url))
        return false;
    const QUrl parsed(url);
    return parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == "http" || parsed.scheme() == "https");
}

QString hostConfigPluginPrefix()
{
    return QStringLiteral("plugins/");
}

QVariant hostConfigValue(const QString& key, const QVariant& byDefault, const HostConfigOptions& /*options*/)
{
    const std::lock_guard lock(cacheMutex);
    return cache.value(key, byDefault);
}

bool hostConfigSetValue(const QString& key, const QVariant& value, const HostConfigOptions& /*options*/)
{
    const std::lock_guard lock(cacheMutex);
    cache.insert(key, value);
    return true;
}

bool hostConfigFlushWrite(const QString& key, const QVariant& value, const std::function<void(bool)>& done,
                          const QVariantMap& /*extra*/, const HostConfigOptions& options)
{
    const bool written = hostConfigSetValue(key, value, options);
    if (done)
        done(written);
    return written;
}

QLibrary* hostLoadPluginModule(const QString& name, const QString& /*extra*/)
{
    const QString path = profileValue("pluginModules")[name].toString();
    if (path.isEmpty())
        return nullptr;
    const std::lock_guard lock(pluginMutex);
    QLibrary& plugin = plugins.try_emplace(path, path).first->second;
    return plugin.load() ? &plugin : nullptr;
}

QString hostFrameworksDir(const QString& /*extra*/, bool* found)
{
    QString folder = profileValue("frameworksDir").toString(ownFolder() + "/nubeoapi");
    if (found)
        *found = QFileInfo(folder).isDir();
    return folder;
}

QString hostLibRelativePath(const QString& name, const QString& /*extra*/)
{
    return hostLibFileName(name);
}

QString hostPluginPath(const QString& /*name*/, const QString& /*extra*/)
{
    return hostFrameworksDir();
}

QString hostLibFileName(const QString& name)
{
    return "lib" + name + ".so";
}

QString hostAppName()
{
    return identityText("appName", QStringLiteral("office"));
}

QString hostVersion()
{
    return identityText("version", QStringLiteral("12.0.0.1"));
}

QString hostVersionIdentifier()
{
    return identityText("versionIdentifier", QStringLiteral("standard"));
}

QString hostOsVersion()
{
    return identityText("osVersion", QSysInfo::prettyProductName());
}

QString hostDistributionNumber()
{
    return identityText("distributionNumber", QStringLiteral("1.0"));
}

QString hostUiLanguage(bool withRegion)
{
    const QString name = identityText("language", QStringLiteral("en_US"));
    return withRegion ? name : name.section(hostLocaleNameSeparator(), 0, 0);
}

QString hostLanguage(HostLanguageFormat format, bool withRegion)
{
    QString name = hostUiLanguage(withRegion);
    if (format == HostLanguageFormat::LanguageTag)
        name.replace(hostLocaleNameSeparator(), hostLangNameSeparator());
    return name;
}

QStringList hostUserLanguages(bool withRegion)
{
    return {hostUiLanguage(withRegion)};
}

QChar hostLocaleNameSeparator()
{
    return '_';
}

QChar hostLangNameSeparator()
{
    return '-';
}

HostPerfEnvState::HostPerfEnvState(const char* tag, const char* extra)
    : id1(qChecksum(tag, qstrlen(tag))), id2(qChecksum(extra, qstrlen(extra)))
{}

std::atomic<bool> hostPerfToolEnabled{false};

void hostPerfLogBegin(int kind, quint16 id1, quint16 id2)
{
    writeProbe("begin", kind, id1, id2);
}

void hostPerfLogEnd(int kind, quint16 id1, quint16 id2)
{
    writeProbe("end", kind, id1, id2);
}
