/*
 * Serves HTTP over real sockets, with each answer taken from a script function. One thread accepts
 * connections and gives each a worker, which reads a request, records it, asks the script and
 * writes the reply, until the peer closes or a reply ends the connection. One mutex guards the
 * script, the recorded requests and the set of open connections, but the script itself runs
 * outside it. Shutting down goes in order: first the accepting thread, then the workers.
 */
#include "scripted_server.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

namespace test {
namespace {

bool receiveMore(int connection, QByteArray& buffer)
{
    char chunk[16384];
    const ssize_t size = recv(connection, chunk, sizeof chunk, 0);
    // A closed connection gives 0 and an error gives -1. Both append nothing and return false.
    buffer.append(chunk, static_cast<int>(std::max<ssize_t>(size, 0)));
    return size > 0;
}

// The buffer belongs to the connection, not to the request: bytes that arrive beyond the body stay
// in it as the start of the next request.
std::optional<HttpRequest> readRequest(int connection, QByteArray& buffer)
{
    int headEnd = 0;
    while ((headEnd = buffer.indexOf("\r\n\r\n")) < 0) {
        if (!receiveMore(connection, buffer))
            return std::nullopt;
    }
    QByteArrayList lines = buffer.left(headEnd).split('\n');
    buffer.remove(0, headEnd + 4);

    const QByteArrayList firstLine = lines.takeFirst().split(' ');
    HttpRequest request{firstLine.value(0), firstLine.value(1), {}, {}};
    for (const QByteArray& line : std::as_const(lines)) {
        const int colon = line.indexOf(':');
        QByteArray& value = request.headers[line.left(colon).toLower()];
        // Names are in lower case, and a repeated header is joined: values "a" and "b" give "a,
        // b". Trimming also removes the carriage return that the split leaves at the end of the
        // line.
        value += (value.isEmpty() ? "" : ", ") + line.mid(colon + 1).trimmed();
    }

    // Without this header the length is 0 and the body is empty.
    const int length = request.headers.value("content-length").toInt();
    while (buffer.size() < length) {
        if (!receiveMore(connection, buffer))
            return std::nullopt;
    }
    request.body = buffer.left(length);
    buffer.remove(0, length);
    return request;
}

} // namespace

ScriptedServer::ScriptedServer(const char* address) : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, address, &local.sin_addr);
    socklen_t size = sizeof local;
    auto* generic = reinterpret_cast<sockaddr*>(&local);
    // The port in the address is 0, so the system picks a free one, and getsockname() writes it
    // back into the same structure.
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0)
        qFatal("cannot listen on %s", address);
    boundPort = ntohs(local.sin_port);
    baseUrl = QString::asprintf("http://%s:%u", address, boundPort);
    acceptor = std::thread(&ScriptedServer::acceptConnections, this);
}

ScriptedServer::~ScriptedServer()
{
    // On Linux this makes the blocked accept4() fail, which ends the loop. The descriptor is
    // closed only after the join, so its number cannot be reused while the thread still uses it.
    shutdown(listener, SHUT_RDWR);
    acceptor.join();
    close(listener);
    {
        // No worker can be added any more. The connections are shut down but not closed, which
        // wakes a blocked recv(); each worker closes its own.
        const std::lock_guard lock(mutex);
        stopping = true;
        for (const int connection : open)
            shutdown(connection, SHUT_RDWR);
    }
    changed.notify_all();
    for (std::thread& worker : workers)
        worker.join();
}

void ScriptedServer::answerWith(Script value)
{
    const std::lock_guard lock(mutex);
    script = std::move(value);
}

void ScriptedServer::answerWith(const HttpReply& reply)
{
    answerWith(Script([reply](const HttpRequest&) { return reply; }));
}

std::vector<HttpRequest> ScriptedServer::requests() const
{
    const std::lock_guard lock(mutex);
    return received;
}

size_t ScriptedServer::requestCount() const
{
    const std::lock_guard lock(mutex);
    return received.size();
}

size_t ScriptedServer::connectionCount() const
{
    const std::lock_guard lock(mutex);
    return accepted;
}

void ScriptedServer::acceptConnections()
{
    for (int connection = 0; (connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const int on = 1;
        setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

        const std::lock_guard lock(mutex);
        // A worker cannot join itself, so it leaves its id behind, and the next connection clears
        // it away.
        for (const std::thread::id id : std::exchange(endedWorkers, {})) {
            const auto ended = std::find_if(workers.begin(), workers.end(), [&](auto& w) { return w.get_id() == id; });
            ended->join();
            workers.erase(ended);
        }
        ++accepted;
        open.insert(connection);
        // Started under the lock, so the worker is in the list before it can report its own end.
        workers.emplace_back(&ScriptedServer::serve, this, connection);
    }
}

void ScriptedServer::serve(int connection)
{
    QByteArray buffer;
    while (const auto request = readRequest(connection, buffer)) {
        if (!answer(connection, *request))
            break;
    }
    const std::lock_guard lock(mutex);
    // Removed and closed under one lock, so the destructor never shuts down a number that has
    // since been given to another descriptor.
    open.erase(connection);
    close(connection);
    endedWorkers.push_back(std::this_thread::get_id());
}

bool ScriptedServer::answer(int connection, const HttpRequest& request)
{
    std::unique_lock lock(mutex);
    received.push_back(request);
    // A copy, so that the script runs without the lock and may itself call answerWith() or
    // requests().
    const Script current = script;
    lock.unlock();

    const HttpReply reply = current(request);
    if (reply.delay.count() > 0) {
        lock.lock();
        // The destructor cuts the delay short by setting the flag and notifying.
        changed.wait_for(lock, reply.delay, [this] { return stopping; });
        lock.unlock();
    }
    // The connection stays open and is read further, so the client sees no reply rather than a
    // close.
    if (reply.fault == HttpReply::Fault::Silence)
        return true;
    if (reply.fault == HttpReply::Fault::Reset) {
        // Lingering for zero seconds makes the close in serve() send a reset instead of an orderly
        // end.
        const linger atOnce{1, 0};
        setsockopt(connection, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
        return false;
    }

    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\n";
    for (const auto& [name, value] : reply.headers)
        bytes += name + ": " + value + "\r\n";
    // The full length is announced even when the body is cut off: of 10 bytes 5 are sent, and then
    // the connection closes. A HEAD reply also gives the length, but no body.
    bytes += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";
    const bool cutOff = reply.fault == HttpReply::Fault::CutOff;
    if (request.method != "HEAD")
        bytes += cutOff ? reply.body.left(reply.body.size() / 2) : reply.body;
    // The flag keeps a peer that has gone away from ending the process with SIGPIPE; the send
    // fails instead, and the connection ends.
    return send(connection, bytes.constData(), bytes.size(), MSG_NOSIGNAL) == bytes.size() && !cutOff;
}

} // namespace test
