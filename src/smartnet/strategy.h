#pragma once

#include "net/engine.h"

#include <memory>

namespace smartnet {

/// Decides whether a request takes a smart route.
class ISNNetworkStrategy
{
public:
    virtual ~ISNNetworkStrategy() = default;
    virtual bool shouldUseSmartNetwork(INetworkRequest* request) = 0;
};

/// Every request, while the host, the user and the configuration centre allow it.
class KSNNetworkStrategy final : public ISNNetworkStrategy
{
public:
    KSNNetworkStrategy();
    bool shouldUseSmartNetwork(INetworkRequest* request) override;
};

/// As the default, but the configuration centre can restrict it to the requests that ask for it.
class KSNCloudDocsNetworkStrategy final : public ISNNetworkStrategy
{
public:
    bool shouldUseSmartNetwork(INetworkRequest* request) override;
};

std::shared_ptr<KSNNetworkStrategy> defaultNetworkStrategy();

/// Read once per process.
bool isSmartNetworkSwitchOn();

} // namespace smartnet
