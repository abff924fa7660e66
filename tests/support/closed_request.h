// Between the two halves of the closed engine, which see two different declarations of its requests' interface.
#pragma once

#include <QString>

class QUrl;

namespace test::closed {

/// A new request, as a pointer to the engine's own request interface.
void* newRequest(const QUrl& url, int method, const QString& requestKey);

/// Deletes it through that interface's virtual destructor.
void deleteRequest(void* request);

} // namespace test::closed
