#include "transport/domains.h"

#include "core/support/objects.h"
#include "core/support/settings.h"
#include "host/application.h"
#include "host/runtime.h"
#include "smartnet/msg_center_switch.h"

namespace quarn::nubeo {
namespace {

std::map<Domain, QString> readDomains(HostDomainManager& manager)
{
    const auto url = [&](const char* key) { return manager.getDomainUrl(key); };
    const QString accountUrl = manager.getAccountUrl();
    const bool intranet = hostManagedConfigSupport("IntranetVersion");
    const bool integrated = isMsgCenterDomainIntegrationEnabled();
    return {
        {Domain::Zorq, url("zorq")},
        {Domain::AccountUrl, accountUrl},
        {Domain::Vip, intranet ? url("vip") : accountUrl},
        {Domain::ApiVip, intranet ? url("apivip") : accountUrl},
        {Domain::Push, url("push")},
        {Domain::Home, url("home")},
        {Domain::Account, url("account")},
        {Domain::Login, url("login")},
        {Domain::LoginList, url(intranet ? "loginlist" : "login")},
        {Domain::Auth, url("auth")},
        {Domain::Root, url("root")},
        {Domain::Drive, hostManagedConfigSupport("DriveDomain") ? url("drive") : QString()},
        {Domain::Ad, url("ad")},
        {Domain::Notice, url("notice")},
        {Domain::VasApi, url("vasapi")},
        {Domain::PelmoProxy, url("pelmoapiquarn") + "/proxy/pelmo"},
        {Domain::VasApiCdn, url("vasapicdn")},
        {Domain::Feedback, url("feedback")},
        {Domain::SyncSettings, url("syncsettings")},
        {Domain::Note, url("note")},
        {Domain::MsgPush, url("msgpush")},
        {Domain::Roaming, url("roaming")},
        {Domain::Plus, hostManagedConfigSupport("PlusDomain") ? url("plus") : QString()},
        {Domain::Form, url("form")},
        {Domain::Discussion, url("discussion")},
        {Domain::MsgCenter, url("msgcenter")},
        {Domain::RanvaWeb, url("ranva")},
        {Domain::SkinProxy, url("pelmoapiquarn") + "/proxy/skin"},
        {Domain::DocTeamRest, url("docteamrest")},
        {Domain::Ranva, url("ranva")},
        {Domain::DeviceApi, url("deviceapi")},
        {Domain::FileOperate, url("fileoperate")},
        {Domain::PelmoApi, url("pelmoapi")},
        {Domain::DocsCn, url("docscn")},
        {Domain::PlusSvr, url("plussvr")},
        {Domain::CloudNotify, url("cloudnotify")},
        {Domain::SoftBusDevice, url("softbusdevice")},
        {Domain::DocsDApi, url("docsdapi")},
        {Domain::CoopMsgCenter, url(integrated ? "globalmsgcenter" : "coopmsgcenter")},
        {Domain::Api, url("api")},
        {Domain::CloudDoc, url("clouddoc")},
        {Domain::RanvaApi, url("ranva_api")},
        {Domain::RanvaApiSpec, url("ranva_api_spec")},
        {Domain::OfficeMessageApi, url(integrated ? "globalmsgcenter" : "office_message_api")},
    };
}

bool isRoamingUrlSupported()
{
    static const bool on = KNubeoApiQUARNCloudSettings().value("SupportRoamingUrlFlag", false).toBool();
    return on;
}

} // namespace

KNubeoapiDomain::KNubeoapiDomain()
{
    moveToApplicationThread(*this);
    if (const HostDomainManager* manager = HostCoreApplication::domainManager())
        connect(manager, &HostDomainManager::configUpdated, this, &KNubeoapiDomain::slot_configUpdated);
    refreshDomains();
}

KNubeoapiDomain& KNubeoapiDomain::instance()
{
    static KNubeoapiDomain domains;
    return domains;
}

void KNubeoapiDomain::refreshDomains()
{
    HostDomainManager* manager = HostCoreApplication::domainManager();
    if (!manager)
        return;
    auto fresh = readDomains(*manager);
    for (auto& [domain, url] : fresh) {
        if (url.endsWith('\\') || url.endsWith('/'))
            url.chop(1);
    }
    const QWriteLocker locker(&lock);
    table = std::move(fresh);
}

QString KNubeoapiDomain::getDomainById(Domain domain, bool roaming) const
{
    if (roaming && isRoamingUrlSupported()) {
        static const QString best = _bestRoamingDomain();
        return best;
    }
    const QReadLocker locker(&lock);
    const auto entry = table.find(domain);
    return entry == table.end() ? QString() : entry->second;
}

QString KNubeoapiDomain::getDomainByKey(const QString& key)
{
    HostDomainManager* manager = HostCoreApplication::domainManager();
    return manager ? manager->getDomainUrl(key) : QString();
}

QString KNubeoapiDomain::_bestRoamingDomain() const
{
    const KNubeoApiQUARNCloudSettings settings;
    const bool chosen = settings.value("bestRoamingDomainSwitch", false).toBool();
    const QString url = chosen ? settings.value("bestRoamingDomain").toString() : QString();
    return url.isEmpty() ? getDomainById(Domain::Roaming, false) : url;
}

} // namespace quarn::nubeo
