#pragma once

#include "core/support/json.h"

#include <nubeoapi/records/clouddoc_star_tags_types.h>

namespace quarn::nubeo {

/// With `nameFromTarget`, `descName` is the name of the item's group or else its file, where it has one.
void parseStarItemJson(const QJsonValue& item, nubeoapi::clouddoc::StarItem& out, bool nameFromTarget);

} // namespace quarn::nubeo
