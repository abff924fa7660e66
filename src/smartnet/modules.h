// The three modules that are loaded at run time. Once loaded they stay loaded.
#pragma once

#include "net/engine.h"
#include "net/routing.h"

namespace smartnet {

using EnginePtr = std::unique_ptr<INetworkManager, NetworkManagerReleaser>;

/// What an engine is told about its client.
struct EngineClient
{
    QString appName;
    QString version;
    QString userAgent;
    QString extra;
};

// Each gives null when its module is not to be had.
EnginePtr loadQuorlanEngine(const EngineClient& client);
EnginePtr loadQuorlan2Engine(const EngineClient& client);
ISmartRequestNodeManager* smartRequestNodeManager();

} // namespace smartnet
