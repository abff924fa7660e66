#include "core/module_getter.h"

#include "core/module.h"
#include "core/support/perf_span.h"
#include "core/support/settings.h"
#include "transport/async_rpc.h"

#include <algorithm>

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
        impl = std::make_shared<KNubeoapiAsyncRpc>();
    }
    KNubeoApiUserCenterSetting().setValue("overFileSizeUpload_nubeo", true);
}

std::shared_ptr<KNubeoapiAsyncRpc> ModuleGetter::unInit()
{
    NUBEO_PERF_SPAN("quarn::nubeo::ModuleGetter::unInit");
    const std::lock_guard lock(mutex);
    if (impl->isInsideReply()) // At once, so that a process that ends during the stop finds it there.
        retired.push_back(impl);
    return std::move(impl);
}

void ModuleGetter::release(std::shared_ptr<KNubeoapiAsyncRpc> rpc)
{
    if (rpc->isInsideReply())
        rpc->shutDown();
    rpc.reset();
}

void ModuleGetter::releaseRetired()
{
    std::unique_lock lock(mutex);
    const auto isInsideReply = [](const auto& rpc) { return rpc->isInsideReply(); };
    if (std::any_of(retired.begin(), retired.end(), isInsideReply)) // A callback is exiting the process.
        return;
    const auto releasing = std::exchange(retired, {});
    lock.unlock();
    // This waits for the callback that made the stop, which leaves the last reference here.
    for (const auto& rpc : releasing)
        rpc->shutDown();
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
    if (!impl || !impl->asyncRequest(request, handler))
        return false;
    KNubeoApiModule::stopAtExit();
    return true;
}

} // namespace quarn::nubeo
