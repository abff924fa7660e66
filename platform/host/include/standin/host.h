// Drives the stand-in host libraries. docs/configuration.md lists the keys of the profile.
#pragma once

#include "host/services.h"

#include <QJsonObject>

#include <functional>

namespace standin {

/// Replaces the top-level keys of the profile that `changes` holds (null removes one), stores its "settings", and emits
/// the signals that a host emits for such a change.
HOST_API void updateProfile(const QJsonObject& changes);

/// Watches what the library hands to the host. Called on the library's threads, one call at a time.
struct Observer
{
    std::function<void(bool error, const QString& tag, const QString& text)> log;
    std::function<void(const QString& name, const HostUsageReporter::Fields& fields)> usageEvent;
    std::function<void(const QString& moduleName)> moduleRun;
    std::function<void(const CloudSpaceInfo& info, const QString& source, const QString& reply)> spaceInfo;
};

HOST_API void setObserver(Observer observer);

} // namespace standin
