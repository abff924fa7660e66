#include "transport/request_counter.h"

#include "core/support/logger.h"
#include "core/support/objects.h"
#include "core/support/settings.h"

#include <QTimer>

#include <algorithm>
#include <climits>

namespace quarn::nubeo {
namespace {

int readTimeoutSeconds()
{
    constexpr int longestTimer = INT_MAX / 1000;
    return std::clamp(KNubeoApiUserCenterSetting().value("countRequestTimeout", 2).toInt(), 1, longestTimer);
}

} // namespace

KHttpRequestCounter::KHttpRequestCounter() : timeoutSeconds(readTimeoutSeconds()), enabled(isEnabled())
{
    moveToApplicationThread(*this); // An engine's thread would end with a stop, and the window would never close.
}

KHttpRequestCounter& KHttpRequestCounter::instance()
{
    static auto& counter = *new KHttpRequestCounter; // Never destroyed: the engines count until the stop at exit.
    return counter;
}

bool KHttpRequestCounter::isEnabled()
{
    static const bool on = KNubeoApiUserCenterSetting().value("enableCountRequest", "false").toBool();
    return on;
}

void KHttpRequestCounter::addRequest(const RequestCountRecord& record)
{
    const std::lock_guard lock(countMutex);
    if (!enabled)
        return;
    if (records.empty()) {
        QMetaObject::invokeMethod(this, [this] {
            QTimer::singleShot(std::chrono::seconds(timeoutSeconds), this, &KHttpRequestCounter::onCountRequestTimeout);
        });
    }
    records.push_back(record);
}

void KHttpRequestCounter::onCountRequestTimeout()
{
    const std::lock_guard lock(countMutex);
    enabled = false;
    QString dump = fillText("totalcount:%1\n", records.size());
    for (const RequestCountRecord& record : records)
        dump += fillText("requestKey:%1, duration:%2\n", record.requestKey, record.duration);
    writeDebugLogFile(dump, "CountRequest");
}

} // namespace quarn::nubeo
