// An engine built from a header of its own, as a closed engine may be: its requests hold a virtual destructor in the
// two slots that the library's interface keeps as placeholders. It refuses every send, and deletes the requests that it
// made when it is released.
#pragma once

#include <QStringList>

namespace test::closed {

/// Names the engine in the profile as the first engine, or as both, for the next start of the library.
Q_DECL_EXPORT void install(bool asSecondToo = false);

/// How many requests the engines have made, and how many of them have been destroyed.
Q_DECL_EXPORT int madeRequests();
Q_DECL_EXPORT int destroyedRequests();

/// The placeholder slots of requests that have been called, such as "request slot 7", each once.
Q_DECL_EXPORT QStringList calledPlaceholders();

} // namespace test::closed
