#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace test {

/// nginx on loopback, serving TLS and HTTP/2 under a new self-signed certificate for 127.0.0.1 and service.test. It
/// passes each request on to `backendUrl` and adds what only it knows: the headers X-Protocol and X-Connection.
class TlsServer final : private QProcess
{
public:
    explicit TlsServer(const QString& backendUrl);
    ~TlsServer() override;

    QString url(const QString& host = "127.0.0.1") const { return "https://" + host + ':' + QString::number(port); }

    /// Makes the engines that are created from now on trust the certificate, in child processes too.
    void trust() const;

private:
    void setupChildProcess() override;

    const QTemporaryDir folder;
    const int listener;
    quint16 port = 0;
};

} // namespace test
