#include "ops/common/operation.h"

#include <nubeoapi/records/clouddoc_pass_through_types.h>

namespace quarn::nubeo {

using namespace nubeoapi::clouddoc;

namespace {

// In these tables the first entry that the caller's text contains counts.

constexpr std::pair<const char*, HttpMethod> methods[] = {
    {"POS", HttpMethod::Post},
    {"GET", HttpMethod::Get},
    {"PUT", HttpMethod::Put},
    {"DELETE", HttpMethod::Delete},
};

constexpr std::pair<const char*, AuthKind> authKinds[] = {
    {"QUARNSID", AuthKind::QuarnSid},       {"ZORQ", AuthKind::Zorq},
    {"ACCOUNT", AuthKind::Account},         {"COOKIES", AuthKind::Cookies},
    {"PELMOAPI", AuthKind::PelmoApi},       {"TRANSFER", AuthKind::Transfer},
    {"DOCTEAM", AuthKind::DocTeam},         {"DEVICE", AuthKind::Device},
    {"USERCONFIG", AuthKind::UserConfig},   {"SPACENOTIFY", AuthKind::SpaceNotify},
    {"CLOUDNOTIFY", AuthKind::CloudNotify},
};

constexpr const char* contentTypes[] = {
    ContentType::Text,
    ContentType::Json,
    "multipart/form-data; boundary=--%1", // Not a pattern: the "%1" is sent.
    "application/octet-stream",
    ContentType::Form,
};

template <class Value, size_t size>
Value valueNamed(const std::string& name, const std::pair<const char*, Value> (&table)[size], Value otherwise)
{
    const QString upperCase = text(name).toUpper();
    for (const auto& [word, value] : table) {
        if (upperCase.contains(QLatin1String(word)))
            return value;
    }
    return otherwise;
}

const char* contentTypeNamed(const std::string& name)
{
    for (const char* type : contentTypes) {
        if (name.find(type) != std::string::npos)
            return type;
    }
    return ContentType::Text;
}

} // namespace

class KSendAuthHttpRequest final : public DirectJsonOperation<SendAuthHttpRequestArg>
{
    void buildRequest(KNubeoapiHttpRequest& request) override
    {
        request.requestKey = arg.requestKey.empty() ? "nubeoapi.clouddoc.sendAuthHttpRequest"
                                                    : fillText("nubeoapi.authRequest::%1", arg.requestKey);
        request.method = arg.method.empty() ? HttpMethod::Get : valueNamed(arg.method, methods, HttpMethod::None);
        request.authType = valueNamed(arg.authType, authKinds, AuthKind::QuarnSid);
        request.contentType = arg.contextType.empty() ? ContentType::Json : contentTypeNamed(arg.contextType);
        request.isUsedQuarnSids = arg.isUsedQuarnSids;

        if (const QString host = text(arg.host); host.startsWith("http://") || host.startsWith("https://")) {
            request.part.host = host;
            request.part.path = text(arg.api);
            request.part.query = text(arg.params);
        } else {
            request.part.host = text(arg.url);
        }
        request.part.body = QByteArray::fromStdString(arg.postData);
        stdMapToVariantMap(request.part.headers, arg.extraHeader);
    }
};
NUBEO_DEFINE_CREATOR(KSendAuthHttpRequest)

} // namespace quarn::nubeo
