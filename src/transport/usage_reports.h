#pragma once

#include "net/engine.h"

namespace quarn::nubeo {

enum class ReplyType { Success = 1, NoAnswer = 2, HttpError = 3 };

ReplyType replyTypeOf(const HttpHeaderMap& replyInfo);

/// Posts the usage event of a reply when it is due, and logs every reply that is no success.
void reportNubeoRpcResult(int engineError, const HttpHeaderMap& replyInfo, const QString& bizSource);

} // namespace quarn::nubeo
