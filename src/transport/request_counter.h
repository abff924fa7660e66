#pragma once

#include <QObject>

#include <mutex>
#include <vector>

namespace quarn::nubeo {

struct RequestCountRecord
{
    QString requestKey;
    int duration = 0; ///< In milliseconds.
};

/// A diagnostic aid: lists the replies of one time window, which opens with the first, in a dump file.
class KHttpRequestCounter : public QObject
{
    Q_OBJECT

public:
    static KHttpRequestCounter& instance();
    static bool isEnabled();

    void addRequest(const RequestCountRecord& record);

private Q_SLOTS:
    void onCountRequestTimeout();

private:
    KHttpRequestCounter();

    const int timeoutSeconds;
    std::mutex countMutex;
    bool enabled;
    std::vector<RequestCountRecord> records;
};

} // namespace quarn::nubeo
