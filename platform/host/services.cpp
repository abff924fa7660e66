#include "host/services.h"

#include "host/runtime.h"
#include "notifications.h"
#include "standin/host.h"
#include "standin/profile.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <mutex>

using standin::identityText;
using standin::profileValue;

namespace {

std::recursive_mutex observerMutex;
standin::Observer observer;

template <class Function, class... Args>
void tell(Function standin::Observer::*member, const Args&... args)
{
    const std::lock_guard lock(observerMutex);
    if (observer.*member)
        (observer.*member)(args...);
}

void writeLog(bool error, const std::wstring& tag, const std::wstring& text)
{
    const std::lock_guard lock(observerMutex);
    if (observer.log)
        observer.log(error, QString::fromStdWString(tag), QString::fromStdWString(text));
}

/// The keys are "application/group/.../key".
void storeSettings(const QJsonObject& settings)
{
    for (auto entry = settings.begin(); entry != settings.end(); ++entry) {
        QSettings store(QSettings::UserScope, "Corvane", entry.key().section('/', 0, 0));
        store.setValue(entry.key().section('/', 1), entry->toVariant());
    }
}

class UsageReporter final : public HostUsageReporter
{
    bool canSendByCurUser(int /*samplingClass*/, bool /*perUser*/) override
    {
        return profileValue("userSampled").toBool(true);
    }

    void postGeneralEvent(const QString& name, const Fields& fields, int /*category*/, int /*priority*/,
                          int /*samplingKind*/) override
    {
        tell(&standin::Observer::usageEvent, name, fields);
    }
};

class SpaceInfoManager final : public ICloudSpaceInfoManager
{
    void updateCloudSpaceInfo(const CloudSpaceInfo& info, const QString& source, const QString& reply) override
    {
        tell(&standin::Observer::spaceInfo, info, source, reply);
    }
};

} // namespace

void standin::updateProfile(const QJsonObject& changes)
{
    const QJsonValue configCenterBefore = profileValue("configCenter");
    mergeProfile(changes);

    storeSettings(changes["settings"].toObject());
    const QJsonObject cached = changes["configCache"].toObject();
    for (auto entry = cached.begin(); entry != cached.end(); ++entry)
        hostConfigSetValue(hostConfigPluginPrefix() + entry.key(), entry->toVariant());
    hostPerfToolEnabled = profileValue("perfTool").toBool();

    notifyApplication(changes);
    if (changes.contains("configCenter"))
        notifyConfigCenter(configCenterBefore);
}

void standin::setObserver(Observer replacement)
{
    const std::lock_guard lock(observerMutex);
    observer = std::move(replacement);
}

bool hostCollectRunInfo(const QString& moduleName)
{
    tell(&standin::Observer::moduleRun, moduleName);
    return true;
}

void hostLogInfo(const std::wstring& tag, const std::wstring& text)
{
    writeLog(false, tag, text);
}

void hostLogError(const std::wstring& tag, const std::wstring& text)
{
    writeLog(true, tag, text);
}

bool hostIsSupported(quint64 capability)
{
    return profileValue("capabilities").toArray().contains(static_cast<qint64>(capability));
}

QString hostDeviceId()
{
    return identityText("deviceId", QStringLiteral("device-1"));
}

QString hostDeviceId3()
{
    return identityText("deviceId3", QStringLiteral("device-3"));
}

QString hostUuid()
{
    return identityText("uuid", QStringLiteral("installation-1"));
}

QString hostBase64UserAgent()
{
    return QString::fromLatin1((hostAppName() + '/' + hostVersion()).toUtf8().toBase64());
}

QJsonObject hostStringToJson(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

HostUsageReporter* HostUsageReporter::instance()
{
    static UsageReporter reporter;
    return profileValue("usageReporter").toBool(true) ? &reporter : nullptr;
}

ICloudSpaceInfoManager* hostCloudSpaceInfoManager()
{
    static SpaceInfoManager manager;
    return profileValue("spaceInfoManager").toBool(true) ? &manager : nullptr;
}
