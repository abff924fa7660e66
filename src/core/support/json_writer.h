// All JSON that the library writes is built from variants and written here. Qt's own JSON types keep 64-bit integers
// only as parsed: inserting one into a QJsonObject rounds it above 2^53, and so does QJsonDocument::toJson.
#pragma once

#include <QByteArray>
#include <QVariant>

namespace quarn::nubeo {

using JsonObject = QVariantMap;
using JsonArray = QVariantList;

enum class JsonLayout { Indented, Compact };

/// An object or an array in the layouts of QJsonDocument::toJson. An invalid variant is null.
QByteArray writeJson(const QVariant& document, JsonLayout layout);

/// 2^64, the first whole double that no 64-bit integer holds.
constexpr double beyond64Bits = 18446744073709551616.0;

/// A whole number within 64 bits in plain digits; any other in the shortest form that reads back the same.
QByteArray jsonNumberText(const QVariant& number);

} // namespace quarn::nubeo
