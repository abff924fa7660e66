#include "nubeoapi/nubeoapi.h"

#include "core/api_result.h"
#include "core/module.h"
#include "core/registry.h"
#include "core/support/logger.h"
#include "core/support/version.h"
#include "host/services.h"

using namespace quarn::nubeo;

bool NubeoApiInit()
{
    hostCollectRunInfo(moduleName);
    KNubeoApiModule::instance().start();
    return KNubeoApiModule::instance().isStarted();
}

void NubeoApiCall(const QString& name, const QByteArray& args, std::weak_ptr<INubeoApiCallback> callback)
{
    auto task = std::make_unique<KNubeoapiTaskContext>(KNubeoapiTaskContext{args, std::move(callback)});
    // The call outlives this function, so bytes that the array only borrows (fromRawData) need a copy of their own.
    if (args.capacity() < args.size())
        task->args.detach();

    if (KNubeoApiModule::instance().isStarted()) {
        KNubeoApiGroupMgr::instance().call(name, std::move(task));
        return;
    }
    constexpr auto message = "nubeoapi not initialized";
    NUBEO_LOG_ERROR("NubeoApiCall", message);
    KNubeoApiResult::fail(std::move(task), "NubeoApiCall", ResultState::NotStarted, message);
}

void NubeoApiFeatures(QStringList* features)
{
    if (features)
        *features = QStringList{"smart_tag", "webCommonRequest_UrlVersion"};
}

void NubeoApiFree()
{
    KNubeoApiModule::instance().stop();
}
