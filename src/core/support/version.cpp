#include "core/support/version.h"

#include "core/support/text.h"

namespace quarn::nubeo {

QString currentPluginVersion()
{
    return QStringLiteral(NUBEO_VERSION);
}

const QString& pluginAppName()
{
    static const QString name = fillText("%1_plg_%2", moduleName, currentPluginVersion().section('.', -1));
    return name;
}

} // namespace quarn::nubeo
