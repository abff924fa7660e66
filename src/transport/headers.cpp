#include "transport/headers.h"

#include "core/support/settings.h"
#include "core/support/text.h"
#include "host/runtime.h"
#include "transport/client_identity.h"
#include "transport/login_manager.h"

namespace quarn::nubeo {
namespace {

constexpr auto applicationId = "aa-tqmwet";

HostRpcHeaderData sign(const KNubeoapiHttpRequest& request, const QByteArray& body)
{
    const auto byApplication = [&](const char* service) {
        return hostRpcAuthHeaderByApp(applicationId, service, body, signatureScheme, request.contentType);
    };
    switch (request.authType) {
    case AuthKind::Zorq:
        return byApplication("zorq");
    case AuthKind::Account:
        return byApplication("account");
    case AuthKind::PelmoApi:
        return byApplication("pelmoapi");
    case AuthKind::CloudNotify:
        return byApplication("cloudnotify");
    case AuthKind::MsgCenter:
        return byApplication("gjam-svqyusxvu");
    case AuthKind::Cookies:
        return hostRpcCookieHeader(body, request.contentType);
    case AuthKind::Contact: {
        const KNubeoApiSetting settings;
        return hostRpcAuthHeaderByKey(settings.value("contactAccessId").toString(),
                                      settings.value("contactSecretKey").toString(), body, signatureScheme,
                                      ContentType::Text);
    }
    default: {
        const KNubeoapiLoginCache login = KNubeoapiLoginMgr::instance().currentLogin();
        return hostRpcAuthHeaderByKey(login.accessId, login.secretKey, body, signatureScheme, request.contentType);
    }
    }
}

void addLoginCookies(HttpHeaderMap& headers, const KNubeoapiHttpRequest& request)
{
    QString cookie =
        request.isUsedQuarnSids ? KNubeoapiLoginMgr::instance().getSidsCookie() : KNubeoapiLoginMgr::getBaseCookie();
    if (cookie.isEmpty())
        cookie = fillText("quarnua=%1;", hostBase64UserAgent());

    const QString csrfHeader = QStringLiteral("X-CSRFToken");
    if (const QString token = headers.value(csrfHeader, request.part.headers[csrfHeader]).toString(); !token.isEmpty())
        cookie += fillText("csrf=%1;", token);
    if (hostConfigValue(hostConfigPluginPrefix() + QLatin1String("nubeoapi/smartFolderTest"), false).toBool())
        cookie += "ranva-ai-branch=aifolder;";

    headers.insert(QStringLiteral("Cookie"), cookie);
    headers.insert(QStringLiteral("X-Cookie"), cookie);
    KNubeoapiLoginMgr::attachAuthCookiesAndHeaders(headers, request, request.part.url());
}

void addCommonHeaders(HttpHeaderMap& headers, const QByteArray& body, const KNubeoapiHttpRequest& request)
{
    mergeRpcHeaderData(headers, sign(request, body));
    if (request.authType == AuthKind::MsgCenter)
        headers.insert(QStringLiteral("Client-Credit"), text(isClientCredit()));

    static const QByteArray userAgent = QByteArray::fromStdString(bytesBeforeNul(QComm::getUserAgent().toUtf8()));
    const QString version = clientVersion();
    headers.insert(QStringLiteral("x-client-ver"), QLatin1String("quarn-") + version);
    headers.insert(QStringLiteral("User-Agent"), userAgent);
    headers.insert(QStringLiteral("quarn-Dist"), userAgent);
    headers.insert(QStringLiteral("Client-Type"), clientType());
    headers.insert(QStringLiteral("Client-Ver"), version);
    headers.insert(QStringLiteral("Client-Chan"), distributionSource());
    addLoginCookies(headers, request);
}

} // namespace

QByteArray signingBody(const KNubeoapiHttpRequest& request)
{
    const bool asItIs = !request.part.body.isEmpty() || request.method == HttpMethod::Delete || request.keepsEmptyBody;
    return asItIs ? request.part.body : request.part.pathAndQuery().toUtf8();
}

HttpHeaderMap buildHeaders(const KNubeoapiHttpRequest& request, const QByteArray& body)
{
    const HttpHeaderMap& own = request.part.headers;
    HttpHeaderMap headers;
    switch (request.authType) {
    case AuthKind::Bare:
        return own;
    case AuthKind::Transfer:
    case AuthKind::DocTeam:
    case AuthKind::UserConfig:
    case AuthKind::SpaceNotify:
        headers = own;
        if (!own.contains("Cookie"))
            addLoginCookies(headers, request);
        return headers;
    default:
        addCommonHeaders(headers, body, request);
        for (auto header = own.begin(); header != own.end(); ++header) {
            if (const auto generated = findHeader(headers, header.key()); generated != headers.end())
                headers.erase(generated);
            headers.insert(header.key(), *header);
        }
        return headers;
    }
}

void mergeRpcHeaderData(HttpHeaderMap& headers, const HostRpcHeaderData& data)
{
    const auto latin1 = [](const std::string& bytes) {
        return QString::fromLatin1(bytes.data(), static_cast<int>(bytes.size()));
    };
    for (const auto& [name, value] : data)
        headers.insert(latin1(name), latin1(value));
}

QString querySigningKey(const QString& extra)
{
    return hostRpcQuerySecretKey(applicationId, "account", extra);
}

} // namespace quarn::nubeo
