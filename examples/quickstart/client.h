#pragma once

#include <nubeoapi/nubeoapi.h>
#include <nubeoapi/records/base_types.h>

/// Loads and starts the library, and calls it with typed records.
class Client
{
public:
    /// Throws std::runtime_error when the library cannot be loaded.
    explicit Client(const QString& libraryFile);
    ~Client();
    Q_DISABLE_COPY_MOVE(Client)

    /// Runs the event loop until the call is answered. An application would carry on instead.
    nubeoapi::NubeoApiResult call(const QString& operation, const apache::thrift::TBase& arg,
                                  apache::thrift::TBase& result) const;

private:
    decltype(&NubeoApiCall) callFunction = nullptr;
    decltype(&NubeoApiFree) freeFunction = nullptr;
};
