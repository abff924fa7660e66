/*
 * Lets Qt's event loop wait for the sockets and times that libcurl needs. libcurl reports the
 * sockets to onSocket(), which puts them in the epoll set, and its next deadline to onTimer(),
 * which only notes it. Ready sockets and a passed deadline both reach act(), which lets libcurl
 * work and then hands each finished handle to `done`. process() must follow whatever may have
 * changed the deadline, since it alone arms the timer.
 */
#include "curl_driver.h"

#include <sys/epoll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>

namespace quorlan {

CurlDriver::CurlDriver(int maxConnections, DoneFunction done)
    : done(std::move(done)), epoll(epoll_create1(EPOLL_CLOEXEC)), multi(curl_multi_init()),
      notifier(epoll, QSocketNotifier::Read)
{
    curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &onSocket);
    curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, &onTimer);
    curl_multi_setopt(multi, CURLMOPT_TIMERDATA, this);
    curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, long{maxConnections});
    curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, long{maxConnections});

    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [this] { process(); });
    QObject::connect(&notifier, &QSocketNotifier::activated, [this] { onSocketsReady(); });
}

CurlDriver::~CurlDriver()
{
    // The order matters: cleaning up closes the remaining connections, during which libcurl may
    // call onSocket(), so the epoll descriptor has to outlive the multi handle.
    notifier.setEnabled(false);
    curl_multi_cleanup(multi);
    close(epoll);
}

bool CurlDriver::add(CURL* handle)
{
    return epoll >= 0 && curl_multi_add_handle(multi, handle) == CURLM_OK;
}

void CurlDriver::remove(CURL* handle)
{
    curl_multi_remove_handle(multi, handle);
}

int CurlDriver::onSocket(CURL* /*handle*/, curl_socket_t socket, int what, void* self, void* socketData)
{
    auto& driver = *static_cast<CurlDriver*>(self);
    if (what == CURL_POLL_REMOVE) {
        epoll_ctl(driver.epoll, EPOLL_CTL_DEL, socket, nullptr);
        return 0;
    }

    // The bits combine, so CURL_POLL_INOUT sets both events. `socketData` is null until
    // curl_multi_assign() marks the socket as known, which tells a first registration from a
    // change.
    epoll_event event{};
    event.events = (what & CURL_POLL_IN ? EPOLLIN : 0U) | (what & CURL_POLL_OUT ? EPOLLOUT : 0U);
    event.data.fd = socket;
    // A socket that libcurl closed and opened again under the same number has left the epoll set meanwhile.
    if (!socketData || (epoll_ctl(driver.epoll, EPOLL_CTL_MOD, socket, &event) != 0 && errno == ENOENT)) {
        epoll_ctl(driver.epoll, EPOLL_CTL_ADD, socket, &event);
        curl_multi_assign(driver.multi, socket, &driver);
    }
    return 0;
}

int CurlDriver::onTimer(CURLM* /*multi*/, long milliseconds, void* self)
{
    auto& due = static_cast<CurlDriver*>(self)->due;
    if (milliseconds < 0)
        due.reset();
    else
        due.emplace(milliseconds, Qt::PreciseTimer);
    return 0;
}

void CurlDriver::onSocketsReady()
{
    std::array<epoll_event, 64> events;
    // Takes up to 64 events without waiting. Any left over keep the descriptor readable, so the
    // notifier fires again.
    const int count = epoll_wait(epoll, events.data(), events.size(), 0);
    for (int i = 0; i < count; ++i) {
        const uint32_t ready = events[i].events;
        act(events[i].data.fd, (ready & (EPOLLIN | EPOLLHUP) ? CURL_CSELECT_IN : 0) |
                                   (ready & EPOLLOUT ? CURL_CSELECT_OUT : 0) |
                                   (ready & EPOLLERR ? CURL_CSELECT_ERR : 0));
    }
    process();
}

void CurlDriver::process()
{
    if (due && due->hasExpired()) {
        due.reset(); // libcurl names the next time if it has one, and says nothing otherwise.
        act(CURL_SOCKET_TIMEOUT, 0);
    }

    // The time moves with every request. Restarting the timer costs more than letting it fire early now and then.
    if (due && (!timer.isActive() || *due < timerEnd)) {
        // Say the timer is set for 100 ms and the deadline moves to 300: it still fires at 100,
        // finds nothing due, and is set for the remaining 200.
        timerEnd = *due;
        timer.start(static_cast<int>(std::min<qint64>(due->remainingTime(), INT_MAX)));
    }
}

void CurlDriver::act(curl_socket_t socket, int events)
{
    int count = 0;
    curl_multi_socket_action(multi, socket, events, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        // Removing the handle invalidates the message, so both values are read first. It must be
        // out before `done` runs, which may add it again.
        CURL* const handle = message->easy_handle;
        const CURLcode code = message->data.result;
        remove(handle);
        done(handle, code);
    }
}

} // namespace quorlan
