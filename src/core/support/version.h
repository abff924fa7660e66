#pragma once

#include <QString>

namespace quarn::nubeo {

/// The name under which the library logs, reports and creates its engines.
constexpr auto moduleName = "nubeoapi";

QString currentPluginVersion();

/// The name under which the library asks the host's account SDK.
const QString& pluginAppName();

} // namespace quarn::nubeo
