#include "ops/common/tag_service.h"

#include "core/api_base.h"
#include "host/services.h"
#include "ops/common/request_builders.h"

namespace quarn::nubeo {

void routeTagRequest(KNubeoapiHttpRequest& request, HttpMethod driveMethod, std::string_view drivePath,
                     std::string_view officePath, const std::string& tagId)
{
    constexpr quint64 driveKeepsTags = 8;
    const bool onDrive = hostIsSupported(driveKeepsTags);
    request.method = onDrive || driveMethod == HttpMethod::Get ? driveMethod : HttpMethod::Post;
    request.authType = AuthKind::Account;
    request.part.host = KNubeoApiBase::getDomainById(onDrive ? Domain::Drive : Domain::RanvaApiSpec);
    request.part.path = fillPath(onDrive ? drivePath : officePath, tagId);
}

void parseTag(const QJsonValue& tag, nubeoapi::clouddoc::TagInfo& out)
{
    parseTagBasics(tag, out);
    readJsonStdString(tag, "title", out.title);
    readJsonInt32(tag, "own_type", out.type);
}

void parseTagWithOwner(const QJsonValue& tag, nubeoapi::clouddoc::TagInfo& out)
{
    parseTag(tag, out);
    if (const auto owner = static_cast<qint64>(jsonUInt64(tag, "own_id")); owner > 0)
        out.extraParam["userId"] = std::to_string(owner);
}

} // namespace quarn::nubeo
