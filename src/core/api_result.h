#pragma once

#include "core/support/task_context.h"
#include "core/support/text.h"
#include "net/engine.h"

#include <nubeoapi/records/base_types.h>

namespace quarn::nubeo {

struct KNubeoApiResult
{
    /// Whether the callback is gone or cancelled, or `userId` is not the logged-in user; `state` then says which.
    static bool isTaskAborted(const KNubeoapiTaskContext* task, const QString& userId, int* state);

    /// Ends a call: delivers the result unless the call is aborted, and reports it under the name `function`.
    static void handleNubeoapiResult(TaskPtr task, const char* function, nubeoapi::NubeoApiResult& result,
                                     const QString& requestKey);

    /// Ends a call that did not get as far as a request.
    static void fail(TaskPtr task, const char* function, int state, const QString& message,
                     const QString& requestKey = {});

    static bool serializeResult(const nubeoapi::NubeoApiResult& result, QByteArray& out);

    /// Posts the usage event of a completed call, when it is due.
    static void reportResult(const char* function, const nubeoapi::NubeoApiResult& result, const QString& requestKey);

    /// Checks the checksum of a reply that the service marked as having one.
    static bool isReplyValid(const HttpHeaderMap& replyInfo, const QByteArray& body,
                             const HttpHeaderMap& requestHeaders);
};

/// "Sun, 06 Nov 1994 08:49:37 GMT" as seconds since 1970; 0 for anything else.
quint32 replyDateToSeconds(const QString& date);

void replyInfoToHeaderMap(const HttpHeaderMap& replyInfo, StringMap& headerMap);

} // namespace quarn::nubeo
