#include "core/module.h"

#include "core/module_getter.h"
#include "core/support/task_context.h"
#include "transport/async_rpc.h"

#include <nubeoapi/records/base_types.h>

#include <QCoreApplication>

#include <cstdlib>

namespace quarn::nubeo {
namespace {

void stopForExit()
{
    KNubeoApiModule::instance().stop();
    ModuleGetter::instance().releaseRetired();
}

} // namespace

KNubeoApiModule& KNubeoApiModule::instance()
{
    static auto& module = *new KNubeoApiModule; // Never destroyed: a host may stop from a static destructor.
    return module;
}

void KNubeoApiModule::stopWithCurrentThread()
{
    struct Guard
    {
        ~Guard() { stopForExit(); }
    };
    thread_local const Guard guard;
}

void KNubeoApiModule::stopAtExit()
{
    [[maybe_unused]] static const int registered = std::atexit(stopForExit);
}

void KNubeoApiModule::start()
{
    const std::lock_guard lock(mutex);
    if (inited)
        return;
    registerMetaTypes();
    ModuleGetter::instance().init();
    inited = true;

    // The engines' threads post to the application's event loop, so they must end before it does.
    qRemovePostRoutine(stopForExit);
    qAddPostRoutine(stopForExit);
}

void KNubeoApiModule::stop()
{
    std::unique_lock lock(mutex);
    if (!inited.exchange(false))
        return;
    auto rpc = ModuleGetter::instance().unInit();
    unregisterMetaTypes();
    lock.unlock(); // What follows waits for callbacks, and those may start or stop the library.
    ModuleGetter::release(std::move(rpc));
}

void KNubeoApiModule::registerMetaTypes()
{
    metaTypeIds.insert(qRegisterMetaType<KNubeoapiTaskContext*>("KNubeoapiTaskContext*"));
    metaTypeIds.insert(qRegisterMetaType<nubeoapi::NubeoApiResult>("nubeoapi::NubeoApiResult"));
}

void KNubeoApiModule::unregisterMetaTypes()
{
    for (const int id : metaTypeIds)
        QMetaType::unregisterType(id);
    metaTypeIds.clear();
}

} // namespace quarn::nubeo
