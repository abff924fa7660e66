#pragma once

#include "transport/domain_id.h"

#include <QObject>
#include <QReadWriteLock>

#include <map>

namespace quarn::nubeo {

/// The base URLs of the services, kept in step with the host's domain manager. An unknown one is empty.
class KNubeoapiDomain : public QObject
{
    Q_OBJECT

public:
    static KNubeoapiDomain& instance();

    /// `roaming` gives the best roaming domain instead, where the settings ask for that.
    QString getDomainById(Domain domain, bool roaming) const;

    /// The domain manager's answer as it is, a trailing slash included.
    static QString getDomainByKey(const QString& key);

public Q_SLOTS:
    void slot_configUpdated() { refreshDomains(); }

private:
    KNubeoapiDomain();

    void refreshDomains();
    QString _bestRoamingDomain() const;

    mutable QReadWriteLock lock;
    std::map<Domain, QString> table;
};

inline QString domainUrl(const QString& key)
{
    return KNubeoapiDomain::getDomainByKey(key);
}

} // namespace quarn::nubeo
