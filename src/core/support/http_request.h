#pragma once

#include "net/engine.h"

namespace quarn::nubeo {

/// What the transport adds to a request's own headers.
enum class AuthKind : int {
    QuarnSid = 0,     ///< Signed with the login's keys.
    Zorq = 1,         ///< Signed by the application.
    Account = 2,      ///< Signed by the application.
    Cookies = 3,      ///< The host's cookie headers.
    PelmoApi = 4,     ///< Signed by the application.
    Transfer = 5,     ///< Login cookies only.
    DocTeam = 6,      ///< Login cookies only.
    Device = 7,       ///< Signed with the login's keys.
    UserConfig = 8,   ///< Login cookies only.
    SpaceNotify = 9,  ///< Login cookies only.
    CloudNotify = 10, ///< Signed by the application.
    Contact = 11,     ///< Signed with the contact credentials.
    MsgCenter = 12,   ///< Signed by the application.
    Bare = 13,        ///< Nothing.
};

namespace ContentType {
constexpr auto Text = "text";
constexpr auto Json = "application/json";
constexpr auto Form = "application/x-www-form-urlencoded";
} // namespace ContentType

struct KNubeoapiRequestPart
{
    QString host; ///< The service's base URL.
    QString path;
    QString query; ///< Without the question mark.
    QByteArray body;
    HttpHeaderMap headers;

    QString pathAndQuery() const { return query.isEmpty() ? path : path + '?' + query; }
    QString url() const { return host + pathAndQuery(); }
};

/// The request that an operation describes.
struct KNubeoapiHttpRequest
{
    HttpMethod method = HttpMethod::None; ///< A request without a method is not sent.
    AuthKind authType = AuthKind::QuarnSid;
    QString contentType = QStringLiteral("text");
    QString requestKey;
    QString bizSource;
    QString userId;
    KNubeoapiRequestPart part;
    qint64 timeout = 15000; ///< In milliseconds.
    HttpHeaderMap params;   ///< Handed to the engine as they are.
    bool isUsedQuarnSids = false;
    bool useSmartNetwork = false;
    HttpVersion httpVersion = HttpVersion::Default;
    bool keepsEmptyBody = false; ///< Otherwise the path and query are signed and sent in place of an empty body.
};

} // namespace quarn::nubeo
