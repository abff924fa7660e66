// What the operations on a user's tags and on a file's tags share.
#pragma once

#include "core/support/http_request.h"
#include "core/support/json.h"

#include <nubeoapi/records/shared_user_types.h>

namespace quarn::nubeo {

/// Two services keep tags, and the host says, anew for each request, which one to ask. The office service knows only
/// GET and POST, and takes the action from the path. "%1" in a path stands for the tag's id.
void routeTagRequest(KNubeoapiHttpRequest& request, HttpMethod driveMethod, std::string_view drivePath,
                     std::string_view officePath, const std::string& tagId = {});

/// What TagInfo and FileTagInfo have in common.
template <class Tag>
void parseTagBasics(const QJsonValue& tag, Tag& out)
{
    readJsonStdString(tag, "tag_id", out.tagId);
    readJsonStdString(tag, "attr", out.attribute);
    readJsonInt64(tag, "rank", out.rank);
    readJsonInt64(tag, "ctime", out.cTime);
    readJsonInt64(tag, "mtime", out.mTime);
}

void parseTag(const QJsonValue& tag, nubeoapi::clouddoc::TagInfo& out);

/// Also puts the owner, if there is one, under "userId" in `extraParam`.
void parseTagWithOwner(const QJsonValue& tag, nubeoapi::clouddoc::TagInfo& out);

} // namespace quarn::nubeo
