// How the client names itself to the service.
#pragma once

#include <QString>

namespace quarn::nubeo {

namespace QComm {
/// Built once per process.
QString getUserAgent();
} // namespace QComm

QString clientLanguage();
QString clientType();
QString clientVersion();
QString distributionSource();

/// Whether the current account is logged in and in good standing.
bool isClientCredit();

} // namespace quarn::nubeo
