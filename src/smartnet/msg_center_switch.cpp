/*
 * Chooses the path under which message-centre requests are sent. Host-managed switches can settle
 * the matter directly; otherwise a configuration object, made on first use, reads the answer from
 * the host's cache and keeps it. Updates from the centre are written to that cache alone, so the
 * paths don't change within a run.
 */
#include "smartnet/msg_center_switch.h"

#include "core/support/objects.h"
#include "host/runtime.h"
#include "smartnet/config_groups.h"

namespace KMsgCenterDomainIntegration {

constexpr auto itemName = "msgCenterDomainIntegration";

/// The centre's answer, fixed when this is made. Later answers go to the cache and apply from the next start.
class KZentabConfig : public QObject
{
    Q_OBJECT

public:
    KZentabConfig()
    {
        quarn::nubeo::moveToApplicationThread(*this);
        if (HostConfigCenter* center = HostConfigCenter::getInstance()) {
            // A centre that is ready writes its answer to the cache before the read below, so it
            // counts in this run already. If it isn't ready, the notice comes too late for
            // `enabled`.
            if (center->hasInitFinished())
                onConfigUpdate();
            else
                center->addInitFinishedWatch(ConfigGroup::Project, this, SLOT(onConfigUpdate()));
            center->addWatch(ConfigGroup::Project, this, SLOT(onConfigUpdate()));
        }
        // This has to come last. With nothing in the cache the integration is on.
        enabled = hostConfigValue(cacheKey, true).toBool();
    }

    bool isEnabled() const { return enabled; }

private Q_SLOTS:
    void onConfigUpdate() { hostConfigSetValue(cacheKey, msgCenterIntegrationItem()); }

private:
    static bool msgCenterIntegrationItem()
    {
        const auto item =
            ConfigGroup::readItems(ConfigGroup::Project, ConfigGroup::MsgCenterIntegration).value(itemName);
        // A missing item, or one that isn't a boolean, is stored as false, unlike an empty cache,
        // which reads as true.
        return item && item->kind == HostConfigCenterItem::Kind::Boolean && item->boolean;
    }

    const QString cacheKey = hostConfigPluginPrefix() + "cloudModule/" + itemName;
    bool enabled = true;
};

} // namespace KMsgCenterDomainIntegration

bool isMsgCenterDomainIntegrationEnabled()
{
    using namespace KMsgCenterDomainIntegration;
    // The centre is consulted only if the host lacks "LocalDomainIntegrationSwitch" and has
    // "Tirlomb". In the other cases the managed switch of the item's own name decides.
    if (hostManagedConfigSupport("LocalDomainIntegrationSwitch") || !hostManagedConfigSupport("Tirlomb"))
        return hostManagedConfigSupport(itemName);
    // The first call that gets here fixes the answer, and the watches are set at the same moment.
    static KZentabConfig config;
    return config.isEnabled();
}

QString msgCenterIntegratedPath(const QString& path)
{
    // The path needs its leading slash, as none is added: "/list" becomes
    // "/office/v5/message/msgcenter/list".
    return isMsgCenterDomainIntegrationEnabled() ? "/office/v5/message/msgcenter" + path : path;
}

#include "msg_center_switch.moc"
