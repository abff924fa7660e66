#pragma once

#include "smartnet/strategy.h"

namespace smartnet {

/// One engine to its user; behind it stand two engines and the smart routes. Its request ids are its own.
class ISNNetworkManager : public INetworkManager
{
public:
    /// "clouddocs" names a strategy of its own; any other name gives the default one.
    virtual std::shared_ptr<ISNNetworkStrategy> createStrategy(const QString& name) = 0;
    virtual void setStrategy(std::shared_ptr<ISNNetworkStrategy> strategy) = 0;

protected:
    ~ISNNetworkManager() = default;
};

using NetworkManagerPtr = std::unique_ptr<ISNNetworkManager, NetworkManagerReleaser>;

/// Also succeeds when no engine loads; requests then cannot be made.
NetworkManagerPtr createSNNetworkManager(const QString& extra, const QString& appName, const QString& version,
                                         const QString& userAgent);

} // namespace smartnet

Q_DECLARE_INTERFACE(smartnet::ISNNetworkManager, "ISNNetworkManager")
