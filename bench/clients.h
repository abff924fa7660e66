// Three ways to send the same GET. Each makes `calls` requests, `inFlight` at a time, and ends the process when one
// fails.
#pragma once

#include <QByteArray>
#include <QMap>

namespace bench {

struct Load
{
    int inFlight;
    int calls;
};

struct Get
{
    QByteArray url;
    QMap<QByteArray, QByteArray> headers;
};

/// "clouddocfile.getInfo" from the argument record to the decoded result record.
void runLibrary(Load load);

/// QNetworkAccessManager, parsing each reply's JSON.
void runQtNetwork(Load load, const Get& get);

/// libcurl's multi interface, dropping each reply.
void runCurl(Load load, const Get& get);

} // namespace bench
