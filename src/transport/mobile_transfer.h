// The mobile-transfer service has a signature of its own, which the library makes without the host.
#pragma once

#include "net/engine.h"

#include <optional>
#include <string>

namespace quarn::nubeo {

/// A key for the service to encrypt with. It is sent, under the service's public key, only when all three are given.
struct MobileTransKey
{
    QString publicKey;
    QString key;
    QString vector;
};

/// The headers of a signed request; nothing when the key cannot be encrypted, and the request must then not be sent.
std::optional<HttpHeaderMap> signMobileTransRequest(const QString& method, const QString& path, const QByteArray& body,
                                                    const MobileTransKey& transferKey = {});

/// The signature inside "Authorization". `digest` is the value of "Content-Md5".
QByteArray mobileTransSignature(const QString& secretKey, const QString& method, const QString& path,
                                const QString& date, const QString& digest);

// Request ids: the time, a mark of this machine, and a random part.
QString mobileTransRequestId();
std::string makeClientRequestId();

} // namespace quarn::nubeo
