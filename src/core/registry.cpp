#include "core/registry.h"

#include "core/api_base.h"
#include "core/api_result.h"
#include "core/module.h"
#include "core/support/logger.h"

#include <QMetaMethod>

namespace quarn::nubeo {
namespace {

QMetaMethod findSlot(const QMetaObject& manager, const QByteArray& name)
{
    for (int index = KNubeoApiGroupBase::staticMetaObject.methodCount(); index < manager.methodCount(); ++index) {
        if (manager.method(index).name() == name)
            return manager.method(index);
    }
    return {};
}

// The line is the caller's, so that each error names its own.
void answerNotFound(TaskPtr task, const char* function, int line, const QString& message)
{
    KNubeoApiLogger::instance().writeError(function, line, message);
    KNubeoApiResult::fail(std::move(task), function, ResultState::NotFound, message);
}

} // namespace

KNubeoApiFactory& KNubeoApiFactory::instance()
{
    static KNubeoApiFactory factory;
    return factory;
}

void KNubeoApiFactory::registerClass(const QString& className, Creator creator)
{
    if (creator)
        creators.insert(className, creator);
}

std::unique_ptr<KNubeoApiBase> KNubeoApiFactory::createClass(const QString& className) const
{
    if (const Creator creator = creators.value(className))
        return creator();
    NUBEO_LOG_ERROR("quarn::nubeo::KNubeoApiFactory::createClass", "class:%1 not registered", className);
    return nullptr;
}

void KNubeoApiGroupBase::call(const QString& method, TaskPtr task)
{
    const QMetaMethod slot = findSlot(*metaObject(), method.toUtf8());
    if (!slot.isValid()) {
        answerNotFound(std::move(task), "quarn::nubeo::KNubeoApiGroupBase::call", __LINE__,
                       fillText("invokeMethod error, method : %1", method));
        return;
    }

    // The queued function owns the task and needs no meta-type, so it is safe whatever stops before it runs.
    auto invoke = [this, slot, task = std::move(task)]() mutable {
        slot.invoke(this, Qt::DirectConnection, Q_ARG(KNubeoapiTaskContext*, task.release()));
    };
    QMetaObject::invokeMethod(this, std::move(invoke), Qt::QueuedConnection);
}

std::unique_ptr<KNubeoApiBase> KNubeoApiGroupBase::createApi(const QString& className)
{
    return KNubeoApiFactory::instance().createClass(className);
}

void KNubeoApiGroupBase::runApi(const QString& className, TaskPtr task)
{
    KNubeoApiModule::stopWithCurrentThread();
    if (const std::shared_ptr<KNubeoApiBase> operation = createApi(className)) {
        operation->run(std::move(task));
        return;
    }
    KNubeoApiResult::fail(std::move(task), "quarn::nubeo::KNubeoApiGroupBase::call", ResultState::NotFound,
                          fillText("class:%1 not registered", className));
}

KNubeoApiGroupMgr& KNubeoApiGroupMgr::instance()
{
    static KNubeoApiGroupMgr registry;
    return registry;
}

void KNubeoApiGroupMgr::registerGroup(const QString& group, std::unique_ptr<KNubeoApiGroupBase> manager)
{
    if (manager)
        managers[group] = std::move(manager);
}

void KNubeoApiGroupMgr::call(const QString& name, TaskPtr task) const
{
    constexpr auto function = "quarn::nubeo::KNubeoApiGroupMgr::call";
    const QStringList parts = name.split('.');
    const auto manager = parts.size() == 2 ? managers.find(parts[0]) : managers.end();
    if (manager == managers.end()) {
        answerNotFound(std::move(task), function, __LINE__, fillText("method : %1 not found", name));
        return;
    }
    NUBEO_LOG_INFO(function, "call method : %1", parts[1]);
    manager->second->call(parts[1], std::move(task));
}

} // namespace quarn::nubeo
