/*
 * Decides which transfer may run and lends it a libcurl handle. A new transfer queues at its
 * origin, and an origin with work and room stands once in `turns`. startWaiting() takes one
 * transfer from the first origin and lists that origin again at the back, so that a busy origin
 * does not hold up the others. A finished handle either goes round again for a redirect, keeping
 * its place, or is retired, which makes room for the next.
 */
#include "scheduler.h"

namespace quorlan {

Scheduler::Scheduler(int descriptorBudget, FinishedFunction finished)
    : finished(std::move(finished)), driver(descriptorBudget, [this](CURL* handle, CURLcode code) {
          onDone(handle, code);
          startWaiting();
      })
{}

Scheduler::~Scheduler()
{
    // The driver is destroyed before `entries`, so handles in use have to leave it here.
    for (auto& [id, entry] : entries) {
        if (entry.handle)
            driver.remove(entry.handle.get());
    }
}

void Scheduler::add(std::unique_ptr<Transfer> transfer)
{
    const quint64 id = transfer->id();
    const QString origin = transfer->origin();
    entries[id].transfer = std::move(transfer);
    origins[origin].waiting.push_back(id);
    review(origin);
}

void Scheduler::abort(quint64 id)
{
    const auto entry = entries.find(id);
    if (entry == entries.end())
        return;
    if (entry->second.handle) {
        driver.remove(entry->second.handle.get());
        // The transfer that this returns is destroyed unreported.
        retire(id);
    } else {
        // Its id stays in the origin's queue until startWaiting() meets it and skips it.
        entries.erase(entry);
    }
}

void Scheduler::run()
{
    startWaiting();
    driver.process();
}

/// Gives the origin a turn when it can use one, and forgets it when it is idle.
void Scheduler::review(const QString& name)
{
    const auto origin = origins.find(name);
    if (origin->hasTurn)
        return;
    if (origin->waiting.empty()) {
        if (origin->running == 0)
            origins.erase(origin);
    } else if (origin->running < limits.perOrigin) {
        origin->hasTurn = true;
        turns.push_back(name);
    }
}

void Scheduler::startWaiting()
{
    while (running < limits.total && !turns.empty()) {
        const QString name = std::move(turns.front());
        turns.pop_front();
        Origin& origin = origins[name];
        origin.hasTurn = false;
        // A listed origin has at least one id waiting, as ids are taken from the queue only here.
        const auto entry = entries.find(origin.waiting.front());
        origin.waiting.pop_front();
        if (entry == entries.end()) {
            review(name);
            continue;
        }

        // Counted before the review, which compares the new number: with a limit of 1, the origin
        // is not listed again until this transfer retires.
        ++origin.running;
        ++running;
        review(name);
        if (spareHandles.empty()) {
            entry->second.handle.reset(curl_easy_init());
        } else {
            entry->second.handle = std::move(spareHandles.back());
            spareHandles.pop_back();
        }
        exchange(entry->second);
    }
}

void Scheduler::exchange(Entry& entry)
{
    CURL* const handle = entry.handle.get();
    if (handle) {
        curl_easy_reset(handle);
        entry.transfer->configure(handle);
        if (driver.add(handle))
            return;
    }
    // finish() follows redirects only after CURLE_OK, so its result is true here.
    entry.transfer->finish(handle, CURLE_FAILED_INIT);
    // The returned pointer lives until the handler is back, which keeps the reply valid for just
    // that long.
    finished(*retire(entry.transfer->id()));
}

void Scheduler::onDone(CURL* handle, CURLcode code)
{
    Transfer* transfer = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
    if (transfer->finish(handle, code))
        finished(*retire(transfer->id()));
    else
        exchange(entries.at(transfer->id()));
}

/// Frees the place of a running transfer.
std::unique_ptr<Transfer> Scheduler::retire(quint64 id)
{
    Entry entry = std::move(entries.extract(id).mapped());
    if (entry.handle)
        spareHandles.push_back(std::move(entry.handle));
    --running;
    --origins[entry.transfer->origin()].running;
    review(entry.transfer->origin());
    // A member of a local variable is not moved implicitly.
    return std::move(entry.transfer);
}

} // namespace quorlan
