// A reply may name the files that failed in "faillist", an array of objects with "fileid", "result" and "msg".
#pragma once

#include "core/support/json.h"

#include <nubeoapi/records/base_types.h>

namespace quarn::nubeo {

/// Adds the first message of each file, by its id.
void parseFailListJson(const QJsonObject& reply, StringMap& failList);

/// Reads the first entry of one file, if it has any.
void parseFailListEntryJson(const QJsonObject& reply, nubeoapi::ResultMsgResult& out, const QString& fileId);

/// Reads the last entry, if there is any.
void parseLastFailListEntryJson(const QJsonObject& reply, nubeoapi::ResultMsgResult& out);

} // namespace quarn::nubeo
