#include "engine.h"

extern "C" Q_DECL_EXPORT CreateNetworkManagerFunction QUORLAN_ENTRY;

// The engine sends only the headers that it is given, so it has no use for the client's identity.
void QUORLAN_ENTRY(const QString& /*appName*/, const QString& /*version*/, const QString& /*userAgent*/,
                   const QString& /*extra*/, INetworkManager** out)
{
    static const bool curlIsReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    *out = curlIsReady ? new quorlan::Engine : nullptr;
}
