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

    /// The same for an exit() on any other thread. That destroys the static objects made after the first call of this
    /// beforehand, so the call belongs behind the first request, which makes those that a reply needs.
    static void stopAtExit();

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
