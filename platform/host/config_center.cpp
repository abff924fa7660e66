#include "host/config_center.h"

#include "host/runtime.h"
#include "notifications.h"
#include "standin/profile.h"

#include <QJsonArray>
#include <QPointer>

#include <mutex>
#include <vector>

namespace {

using Kind = HostConfigCenterItem::Kind;

QJsonValue centerProfile()
{
    return standin::profileValue("configCenter");
}

bool isReady(const QJsonValue& center)
{
    return center["ready"].toBool(true);
}

/// The stand-in keeps one project: the groups are found by their id alone.
QJsonValue groupOf(const QJsonValue& center, qint64 group)
{
    return isReady(center) ? center["groups"][QString::number(group)] : QJsonValue(QJsonValue::Undefined);
}

HostConfigCenterItemPtr toItem(const QJsonValue& json)
{
    auto item = std::make_shared<HostConfigCenterItem>();
    item->kind = json.isBool()     ? Kind::Boolean
                 : json.isDouble() ? Kind::Number
                 : json.isString() ? Kind::Text
                 : json.isObject() ? Kind::Object
                 : json.isArray()  ? Kind::Array
                                   : Kind::Other;
    item->boolean = json.toBool();
    item->number = json.toDouble();
    item->text = json.toString();
    const QJsonObject members = json.toObject();
    for (auto member = members.begin(); member != members.end(); ++member)
        item->members.insert(member.key(), toItem(*member));
    const QJsonArray elements = json.toArray();
    for (const QJsonValue& element : elements)
        item->elements.append(toItem(element));
    return item;
}

class ConfigCenter final : public HostConfigCenter
{
public:
    static ConfigCenter& instance()
    {
        static ConfigCenter center;
        return center;
    }

    void notify(const QJsonValue& before)
    {
        const QJsonValue now = centerProfile();
        std::unique_lock lock(mutex);
        const std::vector<Watch> current = watches;
        lock.unlock();
        for (const Watch& watch : current) {
            if (watch.receiver && watch.isDue(before, now))
                QMetaObject::invokeMethod(watch.receiver, watch.call);
        }
    }

private:
    using Condition = std::function<bool(const QJsonValue& before, const QJsonValue& now)>;

    struct Watch
    {
        QPointer<QObject> receiver;
        Condition isDue;
        std::function<void()> call;
    };

    static bool becameReady(const QJsonValue& before, const QJsonValue& now)
    {
        return !isReady(before) && isReady(now);
    }

    void watch(QObject* receiver, Condition isDue, std::function<void()> call)
    {
        const std::lock_guard lock(mutex);
        watches.push_back({receiver, std::move(isDue), std::move(call)});
    }

    void watchWithSlot(QObject* receiver, Condition isDue, const QString& slot)
    {
        const QByteArray name = slot.mid(1).section('(', 0, 0).toLatin1();
        watch(receiver, std::move(isDue), [receiver, name] { QMetaObject::invokeMethod(receiver, name.constData()); });
    }

    bool hasInitFinished() override { return isReady(centerProfile()); }
    bool hasInitFinished(qint64 /*project*/) override { return hasInitFinished(); }

    void addInitFinishedWatch(QObject* receiver, const QString& slot) override
    {
        watchWithSlot(receiver, becameReady, slot);
    }

    void addInitFinishedWatch(qint64 /*project*/, QObject* receiver, const QString& slot) override
    {
        addInitFinishedWatch(receiver, slot);
    }

    void subscribeProjectInit(int project, QObject* receiver, std::function<void(int, bool)> ready) override
    {
        watch(receiver, becameReady, [project, ready = std::move(ready)] { ready(project, true); });
    }

    void addWatch(qint64 /*project*/, QObject* receiver, const QString& slot) override
    {
        const auto changed = [](const QJsonValue& before, const QJsonValue& now) {
            return isReady(now) && before["groups"] != now["groups"];
        };
        watchWithSlot(receiver, changed, slot);
    }

    void addWatch(qint64 /*project*/, qint64 group, QObject* receiver, const QString& slot) override
    {
        const auto changed = [group](const QJsonValue& before, const QJsonValue& now) {
            return isReady(now) && groupOf(before, group) != groupOf(now, group);
        };
        watchWithSlot(receiver, changed, slot);
    }

    std::shared_ptr<const HostConfigCenterData> getData(qint64 /*project*/, qint64 group) override
    {
        const QJsonValue json = groupOf(centerProfile(), group);
        if (!json.isObject())
            return nullptr;
        return std::make_shared<HostConfigCenterData>(HostConfigCenterData{{toItem(json)->members}});
    }

    QJsonObject getMostApplicableGroupConfig(qint64 /*project*/, qint64 group) override
    {
        return groupOf(centerProfile(), group).toObject();
    }

    void setI18nCacheToConfigCenter(const QString& text, int projectType) override
    {
        hostConfigSetValue("i18n/" + QString::number(projectType), text);
    }

    std::mutex mutex;
    std::vector<Watch> watches;
};

} // namespace

HostConfigCenter* HostConfigCenter::getInstance()
{
    return centerProfile() == QJsonValue(false) ? nullptr : &ConfigCenter::instance();
}

void standin::notifyConfigCenter(const QJsonValue& before)
{
    ConfigCenter::instance().notify(before);
}
