#pragma once

#include <QJsonObject>
#include <QMap>
#include <QTcpServer>

/// Just enough of the service for the example, on loopback: a drive that holds the file 345.
class SampleService
{
public:
    SampleService();

    QString url() const;

private:
    struct Reply
    {
        int status;
        QJsonObject body;
    };

    void serve(QTcpSocket& socket);
    Reply answer(const QByteArray& method, const QByteArray& path, const QJsonObject& body);

    QTcpServer server;
    QMap<int, QJsonObject> files;
};
