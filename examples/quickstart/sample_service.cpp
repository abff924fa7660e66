#include "sample_service.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpSocket>

SampleService::SampleService()
{
    files[345] = {{"id", 345}, {"fname", "Draft.docx"}, {"ftype", "file"}, {"fsize", 48211}};
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
    });
}

QString SampleService::url() const
{
    return "http://127.0.0.1:" + QString::number(server.serverPort());
}

void SampleService::serve(QTcpSocket& socket)
{
    static const QRegularExpression contentLength(R"(Content-Length: (\d+))");
    const QByteArray request = socket.peek(socket.bytesAvailable());
    const int headEnd = request.indexOf("\r\n\r\n");
    const QByteArray body = request.mid(headEnd + 4);
    if (headEnd < 0 || body.size() < contentLength.match(request).captured(1).toInt())
        return;
    socket.skip(request.size());

    const QByteArrayList words = request.split(' ');
    const Reply reply = answer(words[0], words.value(1), QJsonDocument::fromJson(body).object());
    const QByteArray json = QJsonDocument(reply.body).toJson(QJsonDocument::Compact);
    socket.write("HTTP/1.1 " + QByteArray::number(reply.status) +
                 " \r\nContent-Length: " + QByteArray::number(json.size()) + "\r\n\r\n" + json);
}

SampleService::Reply SampleService::answer(const QByteArray& method, const QByteArray& path, const QJsonObject& body)
{
    if (method == "POST" && path.endsWith("/files")) {
        const int id = files.lastKey() + 1;
        files[id] = {{"id", id}, {"fname", body["name"]}, {"ftype", "folder"}};
        return {200, files[id]};
    }
    const auto file = files.find(path.split('/').last().toInt());
    if (file == files.end())
        return {404, {{"result", "fileNotExists"}, {"msg", "There is no such file."}}};
    if (method == "PUT")
        file->insert("fname", body["fname"]);
    return {200, *file};
}
