#include "core/api_result.h"
#include "core/support/logger.h"
#include "transport/headers.h"

#include <zlib.h>

namespace quarn::nubeo {
namespace {

/// HTTP/2 writes header names in lower case.
QString replyHeader(const HttpHeaderMap& replyInfo, const char* name)
{
    const auto header = findHeader(replyInfo, name);
    return header == replyInfo.end() ? QString() : header->toString();
}

} // namespace

bool KNubeoApiResult::isReplyValid(const HttpHeaderMap& replyInfo, const QByteArray& body,
                                   const HttpHeaderMap& requestHeaders)
{
    constexpr auto function = "quarn::nubeo::KNubeoApiResult::isReplyValid";
    if (replyHeader(replyInfo, "X-Resp-Check") != "1")
        return true;
    const QString received = replyHeader(replyInfo, "X-Checksum");
    if (received.isEmpty()) {
        NUBEO_LOG_INFO(function, "x-checksum is null, verify fail");
        return false;
    }

    const QString signature = requestHeaders["Authorization"].toString().section(':', -1);
    const QByteArray covered =
        (signature + querySigningKey({}) + QString::fromUtf8(body.constData(), body.size())).toUtf8();
    const QString computed =
        fillText("v1:%1", crc32(0, reinterpret_cast<const Bytef*>(covered.data()), covered.size()));
    if (computed != received)
        NUBEO_LOG_ERROR(function, "check fail x-checksum:%1, calc strCheckSumCrc32:%2", received, computed);
    return computed == received;
}

} // namespace quarn::nubeo
