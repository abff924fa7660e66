// The reply information: every header of a reply, and the transport's notes on it under the keys below.
#pragma once

#include "core/support/http_request.h"

namespace quarn::nubeo {

namespace ReplyInfo {
inline const QString RetryTimes = QStringLiteral("retryTimes");
inline const QString Url = QStringLiteral("url");
inline const QString Ip = QStringLiteral("ip");
inline const QString UserId = QStringLiteral("userId");
inline const QString UserType = QStringLiteral("userType");
inline const QString RequestKey = QStringLiteral("requestKey");
inline const QString Duration = QStringLiteral("duration");
inline const QString Operation = QStringLiteral("operation");
inline const QString Status = QStringLiteral("status");
inline const QString NetworkError = QStringLiteral("qnetworkerror");
inline const QString HttpVersion = QStringLiteral("httpVersion");
inline const QString Http2Fallback = QStringLiteral("http2Fallback");
inline const QString Http2TransportRetry = QStringLiteral("http2TransportRetry");
inline const QString UseSmartNetwork = QStringLiteral("useSmartNetwork");
inline const QString Date = QStringLiteral("replyDate");
inline const QString Result = QStringLiteral("result");
inline const QString Message = QStringLiteral("msg");
} // namespace ReplyInfo

/// `askedVersion` is the HTTP version that the call's first request asked for.
HttpHeaderMap replyInfoOf(const INetworkReply& reply, HttpVersion askedVersion);

/// The information of a request that was never sent.
HttpHeaderMap replyInfoOfUnsent(const KNubeoapiHttpRequest& request, const QUrl& url);

/// The QNetworkReply::NetworkError that stands for a status of 400 or more.
int networkErrorOfStatus(int status);

} // namespace quarn::nubeo
