#pragma once

#include <QObject>

#include <memory>

namespace quarn::nubeo {

/// Like deleteLater(), but the object also goes when its thread's event loop never runs again.
void deleteThroughEventLoop(std::unique_ptr<QObject> object);

/// For process-wide objects that receive the host's signals: whichever thread made them may have no event loop.
void moveToApplicationThread(QObject& object);

} // namespace quarn::nubeo
