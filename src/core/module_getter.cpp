#include "core/module_getter.h"

#include "core/support/perf_span.h"
#include "core/support/settings.h"
#include "transport/async_rpc.h"

namespace quarn::nubeo {

ModuleGetter::ModuleGetter() = default;

ModuleGetter& ModuleGetter::instance()
{
    static auto& getter = *new ModuleGetter; // Never destroyed: a host may stop from a static destructor.
    return getter;
}

void ModuleGetter::init()
{
    {
        const std::lock_guard lock(mutex);
        impl = std::make_unique<KNubeoapiAsyncRpc>();
    }
    KNubeoApiUserCenterSetting().setValue("overFileSizeUpload_nubeo", true);
}

std::unique_ptr<KNubeoapiAsyncRpc> ModuleGetter::unInit()
{
    NUBEO_PERF_SPAN("quarn::nubeo::ModuleGetter::unInit");
    const std::lock_guard lock(mutex);
    return std::move(impl);
}

void ModuleGetter::release(std::unique_ptr<KNubeoapiAsyncRpc> rpc)
{
    if (!rpc->isInsideReply())
        return;
    rpc->shutDown();
    const std::lock_guard lock(mutex);
    retired.push_back(std::move(rpc));
}

void ModuleGetter::releaseRetired()
{
    std::unique_lock lock(mutex);
    const auto releasing = std::exchange(retired, {});
    lock.unlock();
}

bool ModuleGetter::isInit() const
{
    const std::lock_guard lock(mutex);
    return impl != nullptr;
}

INetworkRequest* ModuleGetter::createRequest(const QUrl& url, const KNubeoapiHttpRequest& request,
                                             const QString& requestKey)
{
    NUBEO_PERF_SPAN("quarn::nubeo::ModuleGetter::createRequest");
    const std::lock_guard lock(mutex);
    return impl ? impl->createRequest(url, request, requestKey) : nullptr;
}

bool ModuleGetter::asyncRequest(INetworkRequest* request, std::unique_ptr<KNubeoRpcHandler>& handler)
{
    NUBEO_PERF_SPAN("quarn::nubeo::ModuleGetter::asyncRequest");
    const std::lock_guard lock(mutex);
    return impl && impl->asyncRequest(request, handler);
}

} // namespace quarn::nubeo
