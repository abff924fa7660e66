#include "tls_server.h"

#include <QFile>

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace test {
namespace {

// No path outside its folder. Under root the worker runs as nobody and cannot enter that, so bodies stay in memory.
constexpr auto configuration = R"(
daemon off;
pid nginx.pid;
events { worker_connections 900; }
http {
    access_log off;
    client_body_buffer_size 1m;
    proxy_max_temp_file_size 0;
    client_body_temp_path temp;
    fastcgi_temp_path temp;
    proxy_temp_path temp;
    scgi_temp_path temp;
    uwsgi_temp_path temp;
    server {
        listen 127.0.0.1:%1 ssl http2;
        ssl_certificate certificate.pem;
        ssl_certificate_key key.pem;
        location / {
            proxy_pass %2;
            proxy_redirect off;
            proxy_set_header X-Protocol $server_protocol;
            proxy_set_header X-Connection $connection;
        }
    }
})";

void makeCertificate(const QString& folder)
{
    QProcess openssl;
    openssl.setWorkingDirectory(folder);
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-noenc",
                              "-subj", "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1,DNS:service.test", "-keyout",
                              "key.pem", "-out", "certificate.pem"});
    if (!openssl.waitForFinished() || openssl.exitCode() != 0)
        qFatal("cannot make a certificate: %s", openssl.readAllStandardError().constData());
}

} // namespace

TlsServer::TlsServer(const QString& backendUrl)
    : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0))
{
    sockaddr_in local{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof local;
    auto* generic = reinterpret_cast<sockaddr*>(&local);
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0)
        qFatal("cannot listen on loopback");
    port = ntohs(local.sin_port);

    makeCertificate(folder.path());
    QFile file(folder.filePath("nginx.conf"));
    file.open(WriteOnly);
    file.write(QString(configuration).arg(port).arg(backendUrl).toUtf8());
    file.close();

    // nginx inherits the listening socket, so no other test can take the port and no client has to wait for the start.
    setEnvironment({QString("NGINX=%1;").arg(listener)});
    setProcessChannelMode(ForwardedChannels);
    start(NUBEO_NGINX, {"-p", folder.path(), "-c", "nginx.conf", "-e", "stderr"});
    if (!waitForStarted())
        qFatal("cannot start nginx: %s", qPrintable(errorString()));
    ::close(listener);
}

TlsServer::~TlsServer()
{
    terminate();
    waitForFinished();
}

void TlsServer::trust() const
{
    qputenv("SSL_CERT_FILE", QFile::encodeName(folder.filePath("certificate.pem")));
}

void TlsServer::setupChildProcess()
{
    fcntl(listener, F_SETFD, 0);
    prctl(PR_SET_PDEATHSIG, SIGTERM); // A test that crashes leaves no server behind.
}

} // namespace test
