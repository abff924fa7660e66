#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace test {

struct HttpRequest
{
    QByteArray method;
    QByteArray target;
    QMap<QByteArray, QByteArray> headers; ///< By lower-case name.
    QByteArray body;
};

struct HttpReply
{
    enum class Fault { None, Reset, CutOff, Silence };

    HttpReply(QByteArray body = R"({"result":"ok"})", int status = 200) : body(std::move(body)), status(status) {}
    HttpReply(Fault fault) : HttpReply() { this->fault = fault; }

    QByteArray body;
    int status;
    QList<QPair<QByteArray, QByteArray>> headers;
    std::chrono::milliseconds delay{0};
    Fault fault = Fault::None; ///< CutOff closes the connection halfway through the body.
};

/// An HTTP/1.1 server on loopback, with a thread per connection, that answers as a function tells it.
class ScriptedServer
{
public:
    using Script = std::function<HttpReply(const HttpRequest&)>;

    explicit ScriptedServer(const char* address = "127.0.0.1");
    ~ScriptedServer();
    Q_DISABLE_COPY_MOVE(ScriptedServer)

    quint16 port() const { return boundPort; }
    QString url() const { return baseUrl; }

    /// The script runs on the connections' threads, several at once.
    void answerWith(Script value);
    void answerWith(const HttpReply& reply);

    std::vector<HttpRequest> requests() const;
    size_t requestCount() const;
    size_t connectionCount() const;

private:
    void acceptConnections();
    void serve(int connection);
    bool answer(int connection, const HttpRequest& request);

    const int listener;
    quint16 boundPort = 0;
    QString baseUrl;
    std::thread acceptor;

    mutable std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    Script script = [](const HttpRequest&) { return HttpReply(); };
    std::vector<HttpRequest> received;
    std::set<int> open;
    std::vector<std::thread> workers;
    std::vector<std::thread::id> endedWorkers;
    size_t accepted = 0;
};

} // namespace test
