// Between the two halves of the closed engine, which see two different declarations of its requests' interface.
#pragma once

#include <QString>

class QUrl;

namespace test::closed {

/// A new request, as a pointer to the engine's own request interface.
void* newRequest(const QUrl& url, int method, const QString& requestKey);

/// Deletes it through that interface's virtual destructor, unless it has been destroyed already.
void deleteRequest(void* request);

/// Records that a placeholder slot was called, such as "request slot 5".
void notePlaceholderCall(const QString& slot);

} // namespace test::closed
