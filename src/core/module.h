#pragma once

#include <QObject>

#include <atomic>
#include <mutex>
#include <set>

namespace quarn::nubeo {

/// Starts and stops the library.
class KNubeoApiModule : public QObject
{
    Q_OBJECT

public:
    static KNubeoApiModule& instance();

    /// Stops the library when the calling thread ends or exits the process. That comes before any static object is
    /// destroyed, so no engine thread can still be using one.
    static void stopWithCurrentThread();

    bool isStarted() const { return inited; }
    void start();
    void stop();

private:
    KNubeoApiModule() = default;

    void registerMetaTypes();
    void unregisterMetaTypes();

    std::recursive_mutex mutex; ///< Keeps starts and stops apart.
    std::atomic<bool> inited{false};
    std::set<int> metaTypeIds;
};

} // namespace quarn::nubeo
