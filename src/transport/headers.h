#pragma once

#include "core/support/http_request.h"
#include "host/services.h"

namespace quarn::nubeo {

/// The scheme of every signature that the host makes.
constexpr auto signatureScheme = "QUARN-2";

/// The bytes that are signed and, for the methods that have a body, sent. The service verifies signatures over the
/// path and query when the body is empty, so they take its place.
QByteArray signingBody(const KNubeoapiHttpRequest& request);

/// All headers of a request: what its authorization kind adds, and its own, which win.
HttpHeaderMap buildHeaders(const KNubeoapiHttpRequest& request, const QByteArray& body);

void mergeRpcHeaderData(HttpHeaderMap& headers, const HostRpcHeaderData& data);

/// The key of the account service's reply checksums.
QString querySigningKey(const QString& extra);

/// The first entry of that name in any letter case, or the end.
template <class Map>
auto findHeader(Map& headers, const QString& name)
{
    auto header = headers.begin();
    while (header != headers.end() && header.key().compare(name, Qt::CaseInsensitive) != 0)
        ++header;
    return header;
}

} // namespace quarn::nubeo
