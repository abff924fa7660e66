#include "core/support/objects.h"

#include <QCoreApplication>

namespace quarn::nubeo {
namespace {

/// Qt deletes a posted event once it is delivered or discarded.
struct OwningEvent final : QEvent
{
    explicit OwningEvent(std::unique_ptr<QObject> object) : QEvent(User), object(std::move(object)) {}

    const std::unique_ptr<QObject> object;
};

} // namespace

void deleteThroughEventLoop(std::unique_ptr<QObject> object)
{
    QObject* receiver = object.get();
    QCoreApplication::postEvent(receiver, new OwningEvent(std::move(object)));
}

void moveToApplicationThread(QObject& object)
{
    if (const QCoreApplication* application = QCoreApplication::instance())
        object.moveToThread(application->thread());
}

} // namespace quarn::nubeo
