#include "core/api_result.h"

#include "core/support/codec.h"
#include "core/support/logger.h"
#include "transport/login_manager.h"

#include <QDateTime>

#include <limits>

namespace quarn::nubeo {
namespace {

constexpr auto handleFunction = "quarn::nubeo::KNubeoApiResult::handleNubeoapiResult";

/// The place, from 1, of a three-letter name in `names`; 0 when it is none of them.
int placeOfName(QStringView name, QLatin1String names)
{
    for (int at = 0; at < names.size(); at += 3) {
        if (name.compare(names.mid(at, 3), Qt::CaseInsensitive) == 0)
            return at / 3 + 1;
    }
    return 0;
}

} // namespace

bool KNubeoApiResult::isTaskAborted(const KNubeoapiTaskContext* task, const QString& userId, int* state)
{
    if (const auto callback = task ? task->callback.lock() : nullptr; !callback || callback->isCanceled())
        *state = ResultState::Aborted;
    else if (KNubeoapiLoginMgr::instance().isUserChanged(userId))
        *state = ResultState::UserChanged;
    else
        return false;
    return true;
}

void KNubeoApiResult::handleNubeoapiResult(TaskPtr task, const char* function, nubeoapi::NubeoApiResult& result,
                                           const QString& requestKey)
{
    if (isTaskAborted(task.get(), text(result.userId), &result.resultState)) {
        NUBEO_LOG_INFO(handleFunction, "task aborted.requestKey:%1,resultState:%2", requestKey, result.resultState);
        result.resultState = ResultState::Aborted;
    } else if (task->callback.expired()) {
        NUBEO_LOG_INFO(handleFunction, "taskContext is nullptr.");
        result.resultState = ResultState::NotStarted;
    } else if (const auto callback = task->callback.lock()) {
        QByteArray bytes;
        serializeResult(result, bytes);
        callback->onResult(bytes);
    } else {
        NUBEO_LOG_ERROR(handleFunction, "callback is nullptr.");
        result.resultState = ResultState::NotStarted;
    }
    task.reset();
    reportResult(function, result, requestKey);
}

void KNubeoApiResult::fail(TaskPtr task, const char* function, int state, const QString& message,
                           const QString& requestKey)
{
    nubeoapi::NubeoApiResult result;
    result.resultState = state;
    result.message = message.toStdString();
    handleNubeoapiResult(std::move(task), function, result, requestKey);
}

bool KNubeoApiResult::serializeResult(const nubeoapi::NubeoApiResult& result, QByteArray& out)
{
    return serializeRecord(result, out);
}

// By hand, because QLocale::toDateTime takes a third of the time of a whole call.
quint32 replyDateToSeconds(const QString& date)
{
    constexpr std::string_view form = "???, 00 ??? 0000 00:00:00 GMT";
    const QStringView value = QStringView(date).trimmed();
    const auto fits = [](char wanted, QChar c) {
        return wanted == '?' || (wanted == '0' ? c >= '0' && c <= '9' : c == wanted);
    };
    if (!std::equal(form.begin(), form.end(), value.begin(), value.end(), fits))
        return 0;

    const auto number = [&](int at, int digits) {
        int sum = 0;
        for (const QChar digit : value.mid(at, digits))
            sum = sum * 10 + digit.digitValue();
        return sum;
    };
    const int month = placeOfName(value.mid(8, 3), QLatin1String("JanFebMarAprMayJunJulAugSepOctNovDec"));
    const QDate day(number(12, 4), month, number(5, 2));
    const QTime time(number(17, 2), number(20, 2), number(23, 2));
    if (!day.isValid() || !time.isValid() ||
        day.dayOfWeek() != placeOfName(value.left(3), QLatin1String("MonTueWedThuFriSatSun")))
        return 0;

    const qint64 seconds = QDateTime(day, time, Qt::UTC).toSecsSinceEpoch();
    return seconds >= 0 && seconds <= std::numeric_limits<quint32>::max() ? static_cast<quint32>(seconds) : 0;
}

void replyInfoToHeaderMap(const HttpHeaderMap& replyInfo, StringMap& headerMap)
{
    for (auto entry = replyInfo.begin(); entry != replyInfo.end(); ++entry)
        headerMap[entry.key().toStdString()] = entry->toString().toStdString();
}

} // namespace quarn::nubeo
