// An engine built from a header of its own, as a closed engine may be: its requests hold a virtual destructor in the
// two slots that the library's interface keeps as placeholders. It refuses every send but one that it is told to
// answer, and deletes the requests that it made when it is released.
#pragma once

#include <QStringList>

namespace test::closed {

/// Names the engine in the profile as the first engine, or as both, for the next start of the library.
Q_DECL_EXPORT void install(bool asSecondToo = false);

/// The next send on either engine is answered with this engine error, from a thread of that engine, and no status.
/// The sends after it are refused again.
Q_DECL_EXPORT void answerNextSend(int engineError);

/// How many requests the engines have made, and how many of them have been destroyed.
Q_DECL_EXPORT int madeRequests();
Q_DECL_EXPORT int destroyedRequests();

/// The placeholder slots of requests and replies that have been called, such as "reply slot 7", each once.
Q_DECL_EXPORT QStringList calledPlaceholders();

} // namespace test::closed
