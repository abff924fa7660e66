// Whether a request asks for HTTP/2, and what follows when that fails. All is off unless the centre switches it on.
#pragma once

#include "core/support/http_request.h"

namespace quarn::nubeo {

/// Set among the parameters of a request that is sent again, so that each remedy is tried once.
namespace Http2Mark {
inline const QString TransportRetry = QStringLiteral("http2TransportRetry");
inline const QString FallbackDone = QStringLiteral("http2FallbackDone");
} // namespace Http2Mark

void applyHttp2Switch(KNubeoapiHttpRequest& request);
bool isHttp2UrlAllowed(const QString& url);
bool isHttp2RetryAllowed(int engineError, const QVariantMap& requestParams);
bool isHttp2FallbackAllowed(int engineError, const QVariantMap& requestParams);

} // namespace quarn::nubeo
