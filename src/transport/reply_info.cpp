#include "transport/reply_info.h"

#include "smartnet/smart_route.h"
#include "transport/http2_policy.h"
#include "transport/login_manager.h"

#include <QNetworkReply>

namespace quarn::nubeo {
namespace {

constexpr int firstErrorStatus = 400;

void addRequestInfo(HttpHeaderMap& info, const QUrl& url, const QString& requestKey, HttpMethod method)
{
    const KNubeoapiLoginCache login = KNubeoapiLoginMgr::instance().currentLogin();
    info.insert(ReplyInfo::UserId, login.userId);
    info.insert(ReplyInfo::UserType, login.userType);
    info.insert(ReplyInfo::Url, url);
    info.insert(ReplyInfo::RequestKey, requestKey);
    info.insert(ReplyInfo::Operation, static_cast<int>(method));
}

} // namespace

HttpHeaderMap replyInfoOf(const INetworkReply& reply, HttpVersion askedVersion)
{
    // The headers go in first, so that none can pass for one of the transport's entries.
    HttpHeaderMap info;
    const HttpHeaderMap headers = reply.headers();
    for (auto header = headers.begin(); header != headers.end(); ++header) {
        if (header.key().compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0)
            info.insert(ReplyInfo::Date, *header);
        else if (header.key() != ReplyInfo::Date && header.key() != ReplyInfo::HttpVersion)
            info.insert(header.key(), *header);
    }

    const INetworkRequest& request = *reply.request();
    const int status = reply.httpStatusCode();
    const bool fellBack = request.params()[Http2Mark::FallbackDone].toBool();
    addRequestInfo(info, request.url(), request.requestKey(), request.operation());
    info.insert(ReplyInfo::RetryTimes, request.retryTimes());
    info.insert(ReplyInfo::Ip, reply.peerAddress().toString());
    info.insert(ReplyInfo::Duration, reply.elapsed());
    info.insert(ReplyInfo::Status, status);
    info.insert(ReplyInfo::NetworkError,
                status >= firstErrorStatus ? networkErrorOfStatus(status) : reply.networkError());
    if (askedVersion != HttpVersion::Default)
        info.insert(ReplyInfo::HttpVersion, static_cast<int>(fellBack ? HttpVersion::Http11 : askedVersion));
    info.insert(ReplyInfo::Http2Fallback, fellBack);
    info.insert(ReplyInfo::Http2TransportRetry, request.params()[Http2Mark::TransportRetry].toBool());
    info.insert(ReplyInfo::UseSmartNetwork, smartnet::smartParamsOf(request).value(smartnet::SmartParam::Use));
    return info;
}

HttpHeaderMap replyInfoOfUnsent(const KNubeoapiHttpRequest& request, const QUrl& url)
{
    HttpHeaderMap info{{ReplyInfo::Status, 0}, {ReplyInfo::NetworkError, 0}, {ReplyInfo::Duration, 0}};
    addRequestInfo(info, url, request.requestKey, request.method);
    return info;
}

int networkErrorOfStatus(int status)
{
    switch (status) {
    case 400:
    case 418:
        return QNetworkReply::ProtocolInvalidOperationError;
    case 401:
        return QNetworkReply::AuthenticationRequiredError;
    case 403:
        return QNetworkReply::ContentAccessDenied;
    case 404:
        return QNetworkReply::ContentNotFoundError;
    case 405:
        return QNetworkReply::ContentOperationNotPermittedError;
    case 407:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409:
        return QNetworkReply::ContentConflictError;
    case 410:
        return QNetworkReply::ContentGoneError;
    case 500:
        return QNetworkReply::InternalServerError;
    case 501:
        return QNetworkReply::OperationNotImplementedError;
    case 503:
        return QNetworkReply::ServiceUnavailableError;
    default:
        return status < 500 ? QNetworkReply::UnknownContentError : QNetworkReply::UnknownServerError;
    }
}

} // namespace quarn::nubeo
