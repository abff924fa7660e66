#include "clients.h"

#include "library_loader.h"

#include <nubeoapi/records/file_info_types.h>

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <curl/curl.h>
#include <thrift/protocol/TCompactProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <atomic>

namespace bench {
namespace {

using apache::thrift::transport::TMemoryBuffer;
using Protocol = apache::thrift::protocol::TCompactProtocolT<TMemoryBuffer>;

template <class Record>
Record decode(const char* data, size_t size)
{
    Protocol protocol(std::make_shared<TMemoryBuffer>(reinterpret_cast<uint8_t*>(const_cast<char*>(data)), size));
    Record record;
    record.read(&protocol);
    return record;
}

class LibraryClient final : public INubeoApiCallback, public std::enable_shared_from_this<LibraryClient>
{
public:
    explicit LibraryClient(int calls) : unsent(calls), unanswered(calls) {}

    void sendNext()
    {
        if (unsent-- <= 0)
            return;
        nubeoapi::clouddoc::GetInfoArg arg;
        arg.groupId = "12";
        arg.fileId = "345";
        const auto buffer = std::make_shared<TMemoryBuffer>();
        Protocol protocol(buffer);
        arg.write(&protocol);
        test::loadLibrary().call(QStringLiteral("clouddocfile.getInfo"),
                                 QByteArray::fromStdString(buffer->getBufferAsString()), weak_from_this());
    }

    void await() { loop.exec(); }

private:
    bool isCanceled() override { return false; }

    void onResult(const QByteArray& bytes) override
    {
        const auto result = decode<nubeoapi::NubeoApiResult>(bytes.constData(), bytes.size());
        const std::string& data = result.resultData;
        if (result.resultState != nubeoapi::ResultState::Ok ||
            decode<nubeoapi::clouddoc::GetInfoResult>(data.data(), data.size()).fileInfo.fileId != "345")
            qFatal("the library answered with state %d, engine error %d", result.resultState, result.quorLanError);
        sendNext();
        if (--unanswered == 0)
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    }

    std::atomic<int> unsent;
    std::atomic<int> unanswered;
    QEventLoop loop;
};

} // namespace

void runLibrary(Load load)
{
    const auto client = std::make_shared<LibraryClient>(load.calls);
    for (int i = 0; i < load.inFlight; ++i)
        client->sendNext();
    client->await();
}

void runQtNetwork(Load load, const Get& get)
{
    QNetworkAccessManager network;
    QEventLoop loop;
    int unsent = load.calls;
    int unanswered = load.calls;
    const auto sendNext = [&] {
        if (unsent-- <= 0)
            return;
        QNetworkRequest request(QUrl::fromEncoded(get.url));
        for (auto header = get.headers.begin(); header != get.headers.end(); ++header)
            request.setRawHeader(header.key(), *header);
        network.get(request);
    };
    QObject::connect(&network, &QNetworkAccessManager::finished, [&](QNetworkReply* reply) {
        if (reply->error() != QNetworkReply::NoError || !QJsonDocument::fromJson(reply->readAll()).isObject())
            qFatal("Qt Network failed: %s", qPrintable(reply->errorString()));
        reply->deleteLater();
        sendNext();
        if (--unanswered == 0)
            loop.quit();
    });
    for (int i = 0; i < load.inFlight; ++i)
        sendNext();
    loop.exec();
}

void runCurl(Load load, const Get& get)
{
    curl_slist* headers = nullptr;
    for (auto header = get.headers.begin(); header != get.headers.end(); ++header)
        headers = curl_slist_append(headers, (header.key() + (header->isEmpty() ? ";" : ": ") + *header).constData());

    CURLM* multi = curl_multi_init();
    std::vector<CURL*> handles(load.inFlight);
    for (CURL*& handle : handles) {
        handle = curl_easy_init();
        curl_easy_setopt(handle, CURLOPT_URL, get.url.constData());
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(
            handle, CURLOPT_WRITEFUNCTION, +[](char*, size_t, size_t count, void*) { return count; });
        curl_multi_add_handle(multi, handle);
    }

    for (int unsent = load.calls - load.inFlight, unanswered = load.calls, count = 0; unanswered > 0;) {
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            if (message->data.result != CURLE_OK)
                qFatal("libcurl failed: %s", curl_easy_strerror(message->data.result));
            CURL* handle = message->easy_handle;
            curl_multi_remove_handle(multi, handle);
            if (unsent-- > 0)
                curl_multi_add_handle(multi, handle);
            --unanswered;
        }
    }

    std::for_each(handles.begin(), handles.end(), curl_easy_cleanup);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
}

} // namespace bench
