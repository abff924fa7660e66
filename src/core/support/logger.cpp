#include "core/support/logger.h"

#include "core/support/settings.h"
#include "host/services.h"

#include <QDir>
#include <QStandardPaths>

namespace quarn::nubeo {
namespace {

constexpr auto logTag = L"nubeoapi";

std::wstring logLine(const char* function, int line, const QString& message)
{
    return fillText("%1:%2:%3", function, line, message).toStdWString();
}

QString dumpFolder()
{
    const QLatin1String roaming("\\roaming");
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (const int at = folder.indexOf(roaming, 0, Qt::CaseInsensitive); at > 0)
        folder.truncate(at + roaming.size());
    return folder + "/nubeoapi";
}

} // namespace

const KNubeoApiLogger& KNubeoApiLogger::instance()
{
    static constexpr KNubeoApiLogger logger;
    return logger;
}

void KNubeoApiLogger::writeError(const char* function, int line, const QString& message) const
{
    hostLogError(logTag, logLine(function, line, message));
}

void KNubeoApiLogger::writeInfo(const char* function, int line, const QString& message) const
{
    hostLogInfo(logTag, logLine(function, line, message));
}

void writeDebugLogFile(const QString& content, const QString& baseName)
{
    static const bool enabled = QVariant(KNubeoApiSetting().value("nuBeoApiWriteLog", "false").toString()).toBool();
    if (!enabled)
        return;

    const QDir folder(dumpFolder());
    folder.mkpath(".");
    QFile file(folder.filePath(baseName + "_DirectJson.txt"));
    if (file.open(QIODevice::WriteOnly))
        file.write(content.toUtf8());
}

} // namespace quarn::nubeo
