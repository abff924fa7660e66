/*
 * Keeps live copies of configuration groups and answers typed lookups from them. Registering a
 * group creates an item that fills itself from the centre, or from the host's cache while the
 * centre is still starting, and then refreshes on each notice. A lookup goes through the manager
 * to the item, each under its own read lock, and the free functions turn the result into a bool,
 * an int or a list. A group has to be registered before it is read; until then lookups give the
 * caller's default.
 */
#include "smartnet/config_mirror.h"

#include "core/support/objects.h"
#include "host/runtime.h"
#include "smartnet/config_groups.h"

#include <QJsonArray>

namespace smartnet {

KZentabConfigItem::KZentabConfigItem(const QString& group, qint64 groupId)
    : groupId(groupId), cacheKey(hostConfigPluginPrefix() + "brevane/" + group + "/zentabconfig")
{
    quarn::nubeo::moveToApplicationThread(*this);
    HostConfigCenter* center = HostConfigCenter::getInstance();
    if (center && center->hasInitFinished()) {
        refresh();
    } else {
        // Until the centre is ready, the values saved by an earlier run are served.
        loadFromCache();
        if (center)
            center->addInitFinishedWatch(this, SLOT(onConfigUpdate()));
    }
    // This watch is set in both cases, since the group can change again after its first load.
    if (center)
        center->addWatch(ConfigGroup::Project, groupId, this, SLOT(onConfigUpdate()));
}

QJsonValue KZentabConfigItem::value(const QString& key) const
{
    const QReadLocker locker(&lock);
    return config.value(key);
}

void KZentabConfigItem::loadFromCache()
{
    const QWriteLocker locker(&lock);
    // A cache entry that is missing or isn't a map becomes an empty object, and each lookup in it
    // is then Undefined.
    config = QJsonObject::fromVariantMap(hostConfigValue(cacheKey, {}).toMap());
}

void KZentabConfigItem::refresh()
{
    HostConfigCenter* center = HostConfigCenter::getInstance();
    if (!center)
        return;
    const QJsonObject latest = center->getMostApplicableGroupConfig(ConfigGroup::Project, groupId);

    QWriteLocker locker(&lock);
    // A notice that changes nothing for this group costs no write to the cache.
    if (latest == config)
        return;
    config = latest;
    // Readers needn't wait for the host's cache to be written; `latest` is a local copy and needs
    // no lock.
    locker.unlock();
    hostConfigSetValue(cacheKey, latest.toVariantMap());
}

KZentabConfigManager::KZentabConfigManager()
{
    quarn::nubeo::moveToApplicationThread(*this);
}

KZentabConfigManager& KZentabConfigManager::instance()
{
    static auto& manager = *new KZentabConfigManager; // Never destroyed: the host's centre keeps its watches.
    return manager;
}

void KZentabConfigManager::registerGroup(const QString& group, qint64 groupId)
{
    if (group.isEmpty() || !HostConfigCenter::getInstance())
        return;
    const QWriteLocker locker(&lock);
    // The first registration of a name wins, even if a later one brings another group id. The
    // write lock is held while the item is built, so no reader can meet the empty slot that
    // items[group] creates.
    if (auto& item = items[group]; !item)
        item = std::make_unique<KZentabConfigItem>(group, groupId);
}

QJsonValue KZentabConfigManager::value(const QString& group, const QString& key) const
{
    const QReadLocker locker(&lock);
    const auto item = items.find(group);
    return item == items.end() || key.isEmpty() ? QJsonValue(QJsonValue::Undefined) : item->second->value(key);
}

bool getBool(const QString& group, const QString& key, bool byDefault)
{
    // QJsonValue falls back on the default for a wrong type as well as for Undefined, so the text
    // "true" doesn't count as true.
    return KZentabConfigManager::instance().value(group, key).toBool(byDefault);
}

int getInt(const QString& group, const QString& key, int byDefault)
{
    // A number that isn't whole, such as 2.5, also gives the default.
    return KZentabConfigManager::instance().value(group, key).toInt(byDefault);
}

QStringList getStringList(const QString& group, const QString& key, const QStringList& byDefault)
{
    const QJsonArray elements = KZentabConfigManager::instance().value(group, key).toArray();
    if (elements.isEmpty())
        return byDefault;
    QStringList strings;
    for (const QJsonValue& element : elements) {
        // Other elements are dropped: ["a", 7] gives just "a", and [7] gives an empty list rather
        // than `byDefault`.
        if (element.isString())
            strings.append(element.toString());
    }
    return strings;
}

} // namespace smartnet
