#pragma once

#include "curl_driver.h"
#include "transfer.h"

#include <QHash>

#include <deque>
#include <vector>

namespace quorlan {

struct ConnectionLimits
{
    int total = 0;
    int perOrigin = 0;
};

/// Runs transfers within the connection limits, on the engine's thread. The rest wait here, per origin and in order of
/// arrival, since libcurl's own queue costs time for every handle in it.
class Scheduler
{
public:
    using FinishedFunction = std::function<void(Transfer&)>;

    Scheduler(int descriptorBudget, FinishedFunction finished);
    ~Scheduler();
    Q_DISABLE_COPY_MOVE(Scheduler)

    void setLimits(ConnectionLimits value) { limits = value; }
    void add(std::unique_ptr<Transfer> transfer);
    void abort(quint64 id);

    /// Starts what the limits allow.
    void run();

private:
    using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

    struct Entry
    {
        std::unique_ptr<Transfer> transfer;
        Handle handle{nullptr, curl_easy_cleanup}; ///< Null while the transfer waits.
    };

    struct Origin
    {
        std::deque<quint64> waiting; ///< May still name aborted transfers.
        int running = 0;
        bool hasTurn = false; ///< It is listed in `turns`.
    };

    void review(const QString& name);
    void startWaiting();
    void exchange(Entry& entry);
    void onDone(CURL* handle, CURLcode code);
    std::unique_ptr<Transfer> retire(quint64 id);

    const FinishedFunction finished;
    ConnectionLimits limits;
    int running = 0;
    std::unordered_map<quint64, Entry> entries;
    QHash<QString, Origin> origins;
    std::deque<QString> turns; ///< The origins that have a transfer waiting and room for it.
    std::vector<Handle> spareHandles;
    CurlDriver driver;
};

} // namespace quorlan
