// Where the library's switches live in the host's configuration centre.
#pragma once

#include "host/config_center.h"

namespace ConfigGroup {

constexpr qint64 Project = 60;

constexpr qint64 MsgCenterIntegration = 64776;
constexpr qint64 SmartRouting = 71514;
constexpr qint64 SecondEngine = 83733;
constexpr qint64 Http2 = 85247;

/// The items of the group's first configuration; none when the centre, the group or the configuration is missing.
inline HostConfigCenterItems readItems(qint64 project, qint64 group)
{
    HostConfigCenter* center = HostConfigCenter::getInstance();
    const auto data = center ? center->getData(project, group) : nullptr;
    return data ? data->configurations.value(0) : HostConfigCenterItems();
}

} // namespace ConfigGroup
