/*
 * Serves configuration items whose answers stay the same for the whole process. The manager
 * creates one proxy per key on first use, and the proxy loads its group at once or when the centre
 * reports the project as ready. Loading writes each item to the host's cache and offers it to the
 * in-memory map, where the first value for a name stays. Reads try the map, then the cache, and
 * memorise what they find, so a value loaded after the first read shows up in memory only after a
 * restart.
 */
#include "smartnet/config_proxy.h"

#include "core/support/objects.h"
#include "host/runtime.h"
#include "smartnet/config_groups.h"

#include <QJsonArray>

namespace {

QJsonValue toJson(const HostConfigCenterItemPtr& item)
{
    using Kind = HostConfigCenterItem::Kind;
    // A null item is treated like an unknown kind and becomes JSON null.
    switch (item ? item->kind : Kind::Other) {
    case Kind::Boolean:
        return item->boolean;
    case Kind::Number:
        return item->number;
    case Kind::Text:
        return item->text;
    case Kind::Object: {
        QJsonObject object;
        // Nested nulls stay in the object as nulls; load() skips an item only when its top value
        // is null.
        for (auto member = item->members.begin(); member != item->members.end(); ++member)
            object.insert(member.key(), toJson(*member));
        return object;
    }
    case Kind::Array: {
        QJsonArray array;
        for (const HostConfigCenterItemPtr& element : item->elements)
            array.append(toJson(element));
        return array;
    }
    default:
        return QJsonValue::Null;
    }
}

/// The host keeps the translated texts of two projects apart from the rest.
int i18nProjectType(qint64 project)
{
    constexpr qint64 firstProject = 119;
    constexpr qint64 secondProject = 128;
    // Project 119 gives 1, project 128 gives 2, and another such as 60 gives 0.
    return project == firstProject ? 1 : project == secondProject ? 2 : 0;
}

} // namespace

bool KZentabCloudProxy::init(const KZentabProxyKey& groupKey)
{
    // A refused key isn't stored, so cachePrefix stays empty, and that is what value() tests
    // before it gives the default.
    if (groupKey.projectId < 1 || groupKey.groupId < 1 || groupKey.cachePrefix.isEmpty())
        return false;
    key = groupKey;

    HostConfigCenter* center = HostConfigCenter::getInstance();
    // Without a centre nothing is loaded, yet the key is valid and reads are still answered from
    // the host's cache.
    if (center && center->hasInitFinished(key.projectId)) {
        load();
    } else if (center) {
        center->subscribeProjectInit(static_cast<int>(key.projectId), this,
                                     [this](int project, bool ok) { onWatchZentDataInitEvent(project, ok); });
    }
    return true;
}

void KZentabCloudProxy::onWatchZentDataInitEvent(qlonglong project, bool /*ok*/)
{
    HostConfigCenter* center = HostConfigCenter::getInstance();
    if (project != key.projectId || !center)
        return;
    disconnect(center);
    load();
}

void KZentabCloudProxy::load()
{
    const HostConfigCenterItems items = ConfigGroup::readItems(key.projectId, key.groupId);
    for (auto item = items.begin(); item != items.end(); ++item) {
        const QJsonValue json = toJson(*item);
        // A null must not be memorised, or it would take the place of a later reader's default.
        if (item.key().isEmpty() || json.isNull())
            continue;
        writeToCache(item.key(), json.toVariant());
        // If a reader asked before the load and got false, a loaded true goes to the cache, but
        // memory keeps false until the process ends.
        memorise(item.key(), json.toVariant());
    }
}

void KZentabCloudProxy::writeToCache(const QString& item, const QVariant& value) const
{
    HostConfigCenter* center = HostConfigCenter::getInstance();
    // Translated texts are also handed to the centre. Objects and arrays have no text form as a
    // QVariant and so are left out.
    if (center && item.contains("i18n_") && !value.toString().isEmpty())
        center->setI18nCacheToConfigCenter(value.toString(), i18nProjectType(key.projectId));
    hostConfigFlushWrite(key.cachePrefix + item, value);
}

QVariant KZentabCloudProxy::memorise(const QString& item, const QVariant& value)
{
    const QWriteLocker locker(&lock);
    // try_emplace leaves an existing entry as it is, so the result is the earlier value if there
    // was one.
    return values.try_emplace(item, value).first->second;
}

QVariant KZentabCloudProxy::value(const QString& item, const QVariant& byDefault, bool useMemory)
{
    if (key.cachePrefix.isEmpty())
        return byDefault;
    if (useMemory) {
        // The read lock must end with this block, because memorise() takes the same lock for
        // writing and would otherwise wait for itself.
        const QReadLocker locker(&lock);
        if (const auto known = values.find(item); known != values.end())
            return known->second;
    }
    const QVariant cached = hostConfigValue(key.cachePrefix + item, byDefault);
    // If two threads get here together, both return the value that was stored first. A caller that
    // doesn't use memory gets the cached value, but still fills an empty slot for the others.
    const QVariant first = memorise(item, cached);
    return useMemory ? first : cached;
}

KZenTabCloudManager& KZenTabCloudManager::instance()
{
    static KZenTabCloudManager manager;
    return manager;
}

KZentabCloudProxy& KZenTabCloudManager::ensureProxy(const KZentabProxyKey& key)
{
    {
        const QReadLocker locker(&lock);
        if (const auto proxy = proxies.find(key); proxy != proxies.end())
            return *proxy->second;
    }
    const QWriteLocker locker(&lock);
    auto& proxy = proxies[key];
    // Another thread may have added the proxy between the two locks. Initialising it under the
    // write lock keeps others from getting it before its key is set. Entries are never removed, so
    // the returned reference stays valid.
    if (!proxy) {
        proxy = std::make_unique<KZentabCloudProxy>();
        quarn::nubeo::moveToApplicationThread(*proxy);
        proxy->init(key);
    }
    return *proxy;
}

bool KZenTabCloudManager::getBool(const KZentabProxyKey& key, const QString& item, bool byDefault, bool useMemory)
{
    // QVariant's own conversion applies: the texts "0", "false" and "" are false, and other texts
    // are true.
    return ensureProxy(key).value(item, byDefault, useMemory).toBool();
}

QVariant KZenTabCloudManager::value(const KZentabProxyKey& key, const QString& item, const QVariant& byDefault)
{
    const QVariant found = ensureProxy(key).value(item, byDefault, true);
    // An earlier caller may have left a null in memory; this caller's own default then replaces
    // it.
    return found.isNull() ? byDefault : found;
}
