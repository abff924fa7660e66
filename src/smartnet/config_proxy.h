#pragma once

#include <QObject>
#include <QReadWriteLock>
#include <QVariant>

#include <map>
#include <memory>
#include <tuple>

struct KZentabProxyKey
{
    QString cachePrefix;
    qint64 projectId = 0;
    qint64 groupId = 0;

    bool operator<(const KZentabProxyKey& other) const
    {
        return std::tie(cachePrefix, projectId, groupId) < std::tie(other.cachePrefix, other.projectId, other.groupId);
    }
};

/// Loads one group of the configuration centre into the host's cache, once. Each item keeps its first answer for the
/// rest of the process, so a feature does not change under a running client.
class KZentabCloudProxy : public QObject
{
    Q_OBJECT

public:
    /// False for a key with an empty member; every read then gives its default.
    bool init(const KZentabProxyKey& groupKey);

    QVariant value(const QString& item, const QVariant& byDefault, bool useMemory);

public Q_SLOTS:
    void onWatchZentDataInitEvent(qlonglong project, bool ok);

private:
    void load();
    void writeToCache(const QString& item, const QVariant& value) const;

    /// Returns what is memorised afterwards, which is `value` only when it is the first.
    QVariant memorise(const QString& item, const QVariant& value);

    KZentabProxyKey key;
    QReadWriteLock lock;
    std::map<QString, QVariant> values;
};

class KZenTabCloudManager : public QObject
{
    Q_OBJECT

public:
    static KZenTabCloudManager& instance();

    bool getBool(const KZentabProxyKey& key, const QString& item, bool byDefault, bool useMemory);
    QVariant value(const KZentabProxyKey& key, const QString& item, const QVariant& byDefault);

private:
    KZentabCloudProxy& ensureProxy(const KZentabProxyKey& key);

    std::map<KZentabProxyKey, std::unique_ptr<KZentabCloudProxy>> proxies;
    QReadWriteLock lock;
};
