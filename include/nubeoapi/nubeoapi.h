#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

/// Receives the outcome of one call. The library holds it weakly and calls it from the caller's thread, the thread that
/// loaded the library or an HTTP engine's thread.
class INubeoApiCallback
{
public:
    // Holds a place in the interface.
    virtual void reserved0() {}

    /// True when the caller no longer wants the result; the call then ends without one.
    virtual bool isCanceled() = 0;

    /// Receives a nubeoapi::NubeoApiResult in the Thrift compact protocol, at most once per call.
    virtual void onResult(const QByteArray& result) = 0;

protected:
    ~INubeoApiCallback() = default;
};

/// The values of NubeoApiResult::resultState.
namespace nubeoapi::ResultState {
constexpr int Ok = 0;
constexpr int Aborted = 1;       ///< The callback is gone or cancelled. Reported to the host, never delivered.
constexpr int UserChanged = 11;  ///< The call's "userId" is not the logged-in user.
constexpr int Invalid = 20;      ///< The argument does not decode, or the reply fails its check.
constexpr int NotFound = 21;     ///< There is no such operation.
constexpr int NotStarted = 22;   ///< The library is not started.
constexpr int EngineError = 30;  ///< The request could not be sent, or no complete reply came.
constexpr int NetworkError = 31; ///< The HTTP status is 400 or more.
constexpr int ParseError = 40;   ///< The operation could not read the reply.
} // namespace nubeoapi::ResultState

// Every function may be called from any thread, also from inside a callback.
extern "C" {

/// Starts the library unless it is started. Returns whether it is started.
Q_DECL_EXPORT bool NubeoApiInit();

/// Runs the operation `name` ("group.method") on `args`, its argument record in the Thrift compact protocol. The
/// operation starts from the event loop of the thread that loaded the library.
Q_DECL_EXPORT void NubeoApiCall(const QString& name, const QByteArray& args, std::weak_ptr<INubeoApiCallback> callback);

/// Replaces the content of `features` with the optional features that this library supports.
Q_DECL_EXPORT void NubeoApiFeatures(QStringList* features);

/// Stops the library. Requests on the network are aborted and their callbacks receive nothing. A reply that another
/// thread is delivering is waited for, so do not hold a lock here that onResult takes.
Q_DECL_EXPORT void NubeoApiFree();
}
