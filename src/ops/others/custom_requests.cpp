#include "host/application.h"
#include "host/services.h"
#include "ops/common/operation.h"

#include <nubeoapi/records/others_custom_requests_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::others;

namespace {

/// A JSON object is written anew, indented; any other text goes out as it is.
QByteArray callerBody(const std::string& given)
{
    const QByteArray body = QByteArray::fromStdString(given);
    QJsonObject object;
    return parseJsonObject(object, body) ? writeJson(object.toVariantMap(), JsonLayout::Indented) : body;
}

} // namespace

class KWebCommonRequest final : public DirectJsonOperation<WebCommonRequestArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        const StringMap& options = arg.extraParam;
        request.requestKey = text(stdMapValue(options, "requestKey"));
        request.method = static_cast<HttpMethod>(arg.reqType);
        request.authType = static_cast<AuthKind>(arg.authType);
        request.contentType = arg.contextType.empty() ? ContentType::Json : text(arg.contextType);
        if (const qint64 timeout = text(stdMapValue(options, "timeout")).toLongLong(); timeout > 0)
            request.timeout = timeout;

        const QString hostNode = text(arg.hostNode);
        if (const std::string& url = stdMapValue(options, "url"); !url.empty()) {
            request.part.host = text(url);
        } else if (!QUrl(hostNode).scheme().isEmpty()) {
            request.part.host = hostNode;
            request.part.path = text(arg.api);
            request.part.query = text(stdMapValue(options, "params"));
        } else if (HostCoreApplication::domainManager()) {
            request.part.host = getDomainByKey(hostNode);
            request.part.path = text(arg.api);
        }

        request.part.body = callerBody(arg.reqBody);
        const QJsonObject headers = hostStringToJson(text(stdMapValue(options, "header")));
        for (auto header = headers.begin(); header != headers.end(); ++header)
            request.part.headers[header.key()] = header.value().toString();
    }
};
NUBEO_DEFINE_CREATOR(KWebCommonRequest)

class KContactOperate final : public DirectJsonOperation<ContactOperateArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.contactOperate";
        request.method = static_cast<HttpMethod>(arg.reqType);
        if (!HostCoreApplication::domainManager())
            return;
        request.authType = AuthKind::Contact;
        request.part.host = getDomainByKey("contactcard");
        request.part.path = text(arg.api);
        request.part.body = callerBody(arg.reqBody);
    }
};
NUBEO_DEFINE_CREATOR(KContactOperate)

class KPostDesktopLog final : public DirectJsonOperation<PostDesktopLogArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = "nubeoapi.others.postDesktopLog";
        request.method = HttpMethod::Post;
        request.contentType = ContentType::Json;
        request.part.host = text(arg.host);
        request.part.path = text(arg.api);
        request.part.query = text(arg.params);
        request.part.body = QByteArray::fromStdString(arg.data);
    }
};
NUBEO_DEFINE_CREATOR(KPostDesktopLog)

} // namespace quarn::nubeo
