#include "standin/profile.h"

#include <QReadWriteLock>

namespace standin {
namespace {

QReadWriteLock profileLock;
QJsonObject profile;

} // namespace

QJsonValue profileValue(const char* key)
{
    const QReadLocker lock(&profileLock);
    return std::as_const(profile).value(QLatin1String(key));
}

void mergeProfile(const QJsonObject& changes)
{
    const QWriteLocker lock(&profileLock);
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        if (change->isNull())
            profile.remove(change.key());
        else
            profile.insert(change.key(), *change);
    }
}

QString identityText(const char* key, const QString& byDefault)
{
    const QString text = profileValue("identity")[QLatin1String(key)].toString();
    return text.isEmpty() ? byDefault : text;
}

} // namespace standin
