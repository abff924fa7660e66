#include "transport/client_identity.h"

#include "core/support/settings.h"
#include "core/support/text.h"
#include "core/support/version.h"
#include "host/application.h"
#include "host/runtime.h"

#include <QFile>

#include <sys/stat.h>

#include <array>

namespace quarn::nubeo {
namespace {

/// The store, as current as a newly opened one. Every request reads it, and opening or syncing it costs more than all
/// the rest of a send. Writes of this process show in an open store by themselves; those of others change its file.
const QSettings& commonSettings()
{
    thread_local KNubeoApiCommonSetting settings;
    thread_local const QByteArray fileName = QFile::encodeName(settings.fileName());
    thread_local std::array<qint64, 4> syncedStamp{};

    struct stat file = {};
    stat(fileName.constData(), &file);
    const std::array<qint64, 4> stamp{qint64(file.st_ino), file.st_size, file.st_mtim.tv_sec, file.st_mtim.tv_nsec};
    if (std::exchange(syncedStamp, stamp) != stamp)
        settings.sync();
    return settings;
}

} // namespace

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
    return commonSettings().value(QStringLiteral("Version"), QStringLiteral("8.1.0.X")).toString();
}

QString distributionSource()
{
    return commonSettings().value(QStringLiteral("DistSrc")).toString();
}

bool isClientCredit()
{
    constexpr int statusWithoutCredit = 1;
    HostAccountSdk* sdk = HostCoreApplication::accountSdk();
    const HostAccountPtr account = sdk ? sdk->getAccount({}) : nullptr;
    return account && account->loggedIn && account->statusCode != statusWithoutCredit;
}

} // namespace quarn::nubeo
