#pragma once

#include <QJsonObject>
#include <QObject>
#include <QReadWriteLock>

#include <map>
#include <memory>

namespace smartnet {

/// Follows one group of the configuration centre, and keeps it in the host's cache for the next start.
class KZentabConfigItem : public QObject
{
    Q_OBJECT

public:
    KZentabConfigItem(const QString& group, qint64 groupId);

    QJsonValue value(const QString& key) const;

private Q_SLOTS:
    void onConfigUpdate() { refresh(); }

private:
    void loadFromCache();
    void refresh();

    const qint64 groupId;
    const QString cacheKey;
    QJsonObject config;
    mutable QReadWriteLock lock;
};

class KZentabConfigManager : public QObject
{
    Q_OBJECT

public:
    static KZentabConfigManager& instance();

    /// Mirrors a group from now on, unless the name is taken or the host has no centre.
    void registerGroup(const QString& group, qint64 groupId);

    /// Undefined when the group is not mirrored or lacks the key.
    QJsonValue value(const QString& group, const QString& key) const;

private:
    KZentabConfigManager();

    std::map<QString, std::unique_ptr<KZentabConfigItem>> items;
    mutable QReadWriteLock lock;
};

bool getBool(const QString& group, const QString& key, bool byDefault);
int getInt(const QString& group, const QString& key, int byDefault);

/// The strings of an array; `byDefault` when there is no array or an empty one.
QStringList getStringList(const QString& group, const QString& key, const QStringList& byDefault);

} // namespace smartnet
