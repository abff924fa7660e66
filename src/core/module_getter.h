#pragma once

#include "core/support/http_request.h"

#include <memory>
#include <mutex>
#include <vector>

namespace quarn::nubeo {

class KNubeoapiAsyncRpc;
class KNubeoRpcHandler;

/// Owns the one asynchronous request object of a started library.
class ModuleGetter
{
public:
    static ModuleGetter& instance();

    void init();

    /// Takes the request object out; no further request reaches it. Hand it to release() with no lock held.
    [[nodiscard]] std::shared_ptr<KNubeoapiAsyncRpc> unInit();

    /// Aborts the object's requests and destroys it. An engine cannot be released from its own thread, so from inside
    /// a reply the object is only silenced, and kept for releaseRetired().
    static void release(std::shared_ptr<KNubeoapiAsyncRpc> rpc);
    void releaseRetired();

    /// Must be held from createRequest() to asyncRequest(): a stop in between would destroy the request.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> holdOffStop() const { return std::unique_lock(mutex); }

    bool isInit() const;
    INetworkRequest* createRequest(const QUrl& url, const KNubeoapiHttpRequest& request, const QString& requestKey);

    /// Takes the handler when the request is sent.
    bool asyncRequest(INetworkRequest* request, std::unique_ptr<KNubeoRpcHandler>& handler);

private:
    ModuleGetter();

    mutable std::recursive_mutex mutex;
    std::shared_ptr<KNubeoapiAsyncRpc> impl;
    std::vector<std::shared_ptr<KNubeoapiAsyncRpc>> retired;
};

} // namespace quarn::nubeo
