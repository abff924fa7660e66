#pragma once

#include "core/api_result.h"
#include "core/support/settings.h"
#include "ops/common/operation.h"

namespace quarn::nubeo {

/// A reply that the service marks as having a checksum is read only if it matches, whether or not one was asked for.
template <class Arg, class Result>
class ChecksummedOperation : public JsonOperation<Arg, Result, ReplyText::Always>
{
protected:
    static void askForChecksum(KNubeoapiHttpRequest& request)
    {
        if (isNeedChecksum())
            request.part.headers["X-Resp-Check"] = "1";
    }

private:
    bool isReplyValid(const HttpHeaderMap& replyInfo, const QByteArray& body, const HttpHeaderMap& requestHeaders) final
    {
        return KNubeoApiResult::isReplyValid(replyInfo, body, requestHeaders);
    }
};

} // namespace quarn::nubeo
