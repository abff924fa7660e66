#pragma once

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <curl/curl.h>

#include <functional>
#include <optional>

namespace quorlan {

/// Runs a libcurl multi handle from the Qt event loop of the thread that creates it. All sockets sit behind one epoll
/// descriptor, so the cost of an event does not depend on how many are open.
class CurlDriver
{
public:
    using DoneFunction = std::function<void(CURL* handle, CURLcode code)>;

    /// `done` is called for each handle that finished, which is no longer part of the driver by then.
    CurlDriver(int maxConnections, DoneFunction done);
    ~CurlDriver();
    Q_DISABLE_COPY_MOVE(CurlDriver)

    /// The handle starts at the next process().
    bool add(CURL* handle);
    void remove(CURL* handle);

    /// Does what libcurl has to do right now.
    void process();

private:
    static int onSocket(CURL* handle, curl_socket_t socket, int what, void* self, void* socketData);
    static int onTimer(CURLM* multi, long milliseconds, void* self);

    void onSocketsReady();
    void act(curl_socket_t socket, int events);

    const DoneFunction done;
    const int epoll;
    CURLM* const multi;
    QSocketNotifier notifier;
    QTimer timer;
    QDeadlineTimer timerEnd;
    std::optional<QDeadlineTimer> due; ///< When libcurl wants to be called next.
};

} // namespace quorlan
