#include "client.h"

#include <QEventLoop>
#include <QLibrary>

#include <thrift/protocol/TCompactProtocol.h>
#include <thrift/transport/TBufferTransports.h>

namespace {

using apache::thrift::TBase;
using apache::thrift::protocol::TCompactProtocol;
using apache::thrift::transport::TMemoryBuffer;

QByteArray encode(const TBase& record)
{
    const auto buffer = std::make_shared<TMemoryBuffer>();
    TCompactProtocol protocol(buffer);
    record.write(&protocol);
    return QByteArray::fromStdString(buffer->getBufferAsString());
}

void decode(std::string bytes, TBase& record)
{
    TCompactProtocol protocol(std::make_shared<TMemoryBuffer>(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()));
    record.read(&protocol);
}

class Waiter final : public INubeoApiCallback
{
public:
    explicit Waiter(QEventLoop& loop) : loop(loop) {}

    bool isCanceled() override { return false; }

    // Mostly on an engine's thread, so the news goes through the event loop.
    void onResult(const QByteArray& result) override
    {
        bytes = result.toStdString();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    }

    std::string bytes;

private:
    QEventLoop& loop;
};

template <class Function>
Function resolve(QLibrary& library, const char* name)
{
    const QFunctionPointer function = library.resolve(name);
    if (!function)
        throw std::runtime_error(library.errorString().toStdString());
    return reinterpret_cast<Function>(function);
}

} // namespace

Client::Client(const QString& libraryFile)
{
    QLibrary library(libraryFile); // The operations will run from this thread's event loop.
    callFunction = resolve<decltype(&NubeoApiCall)>(library, "NubeoApiCall");
    freeFunction = resolve<decltype(&NubeoApiFree)>(library, "NubeoApiFree");
    if (!resolve<decltype(&NubeoApiInit)>(library, "NubeoApiInit")())
        throw std::runtime_error("the library did not start");
}

Client::~Client()
{
    freeFunction();
}

nubeoapi::NubeoApiResult Client::call(const QString& operation, const TBase& arg, TBase& result) const
{
    QEventLoop loop;
    const auto waiter = std::make_shared<Waiter>(loop); // The library holds it weakly: dropping it cancels the call.
    callFunction(operation, encode(arg), waiter);
    loop.exec();

    nubeoapi::NubeoApiResult outcome;
    decode(waiter->bytes, outcome);
    if (!outcome.resultData.empty())
        decode(outcome.resultData, result);
    return outcome;
}
