// The profile as the stand-in libraries and modules read it.
#pragma once

#include "host/export.h"

#include <QJsonObject>
#include <QJsonValue>

namespace standin {

/// The value of a top-level key; undefined when the profile lacks it.
HOST_API QJsonValue profileValue(const char* key);

/// Stores the change and nothing more; hosts call updateProfile().
HOST_API void mergeProfile(const QJsonObject& changes);

/// The member `key` of "identity", or `byDefault` when that is missing or empty.
HOST_API QString identityText(const char* key, const QString& byDefault);

} // namespace standin
