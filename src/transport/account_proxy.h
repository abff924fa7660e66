#pragma once

#include <QNetworkProxy>

namespace quarn::nubeo {

/// The HTTP proxy that the user set in the host; the application's default proxy when there is none.
QNetworkProxy proxyFromAccount();

} // namespace quarn::nubeo
