#pragma once

#include "transport/request_manager.h"

namespace quarn::nubeo {

/// All that a started library holds for its requests.
class KNubeoapiAsyncRpc : public QObject
{
    Q_OBJECT

public:
    INetworkRequest* createRequest(const QUrl& url, const KNubeoapiHttpRequest& request, const QString& requestKey)
    {
        return httpRequestMgr.createRequest(url, request, requestKey);
    }

    bool asyncRequest(INetworkRequest* request, std::unique_ptr<KNubeoRpcHandler>& handler)
    {
        return httpRequestMgr.asyncRequest(request, handler);
    }

    void shutDown() { httpRequestMgr.shutDown(); }
    bool isInsideReply() const { return httpRequestMgr.isInsideReply(); }

private:
    KNubeoapiHttpRequestMgr httpRequestMgr;
};

struct KNubeoapiAsyncRpcMgr
{
    /// Signs and sends the request. When it cannot be sent, the handler gets an engine error before this returns false.
    static bool asyncRpcRequest(const KNubeoapiHttpRequest& request, std::unique_ptr<KNubeoRpcHandler> handler);
};

} // namespace quarn::nubeo
