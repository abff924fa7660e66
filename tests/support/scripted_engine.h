// Two engines that send nothing, for what a real server cannot give on demand.
#pragma once

#include "net/engine.h"

#include <vector>

namespace test::scripted {

enum class Engine { First, Second };

/// What an engine was asked to send.
struct Attempt
{
    Engine engine;
    QUrl url;
    HttpHeaderMap headers;
    QByteArray body;
    HttpVersion httpVersion;
    QString resolveEntry;
    QNetworkProxy proxy;
};

struct Outcome
{
    enum Timing {
        Soon,
        BeforeSendReturns, ///< The reply is reported while send() has yet to give its id.
        Never,
        Refused, ///< send() gives 0.
    };

    Outcome(int error = EngineError::None) : error(error) {}
    Outcome(Timing timing) : timing(timing) {}

    int error = EngineError::None; ///< Without one, the reply has status 200 and the URL's path as its body.
    Timing timing = Soon;
};

/// Names the engines in the profile, for the next start of the library. Each numbers its requests from 1.
Q_DECL_EXPORT void install();

/// The outcomes of the next attempts, on whichever engine. Those after them succeed.
Q_DECL_EXPORT void play(std::initializer_list<Outcome> outcomes);

/// The attempts since the last play().
Q_DECL_EXPORT std::vector<Attempt> attempts();

/// How many engines have been created and not released.
Q_DECL_EXPORT int liveEngines();

} // namespace test::scripted
