#include "transport/http2_policy.h"

#include "host/runtime.h"
#include "smartnet/config_groups.h"
#include "smartnet/config_proxy.h"
#include "smartnet/engine_choice.h"

namespace quarn::nubeo {
namespace {

const KZentabProxyKey& groupKey()
{
    static const KZentabProxyKey key{hostConfigPluginPrefix() + "nubeoapi/http2/", ConfigGroup::Project,
                                     ConfigGroup::Http2};
    return key;
}

bool isOn(const QString& item)
{
    return KZenTabCloudManager::instance().getBool(groupKey(), item, false, true);
}

} // namespace

void applyHttp2Switch(KNubeoapiHttpRequest& request)
{
    if (isOn(QStringLiteral("http2Switch")) && isHttp2UrlAllowed(request.part.url()))
        request.httpVersion = HttpVersion::Http2;
}

bool isHttp2UrlAllowed(const QString& url)
{
    const QUrl parsed(url);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    const QStringList allowed = KZenTabCloudManager::instance().value(groupKey(), "allowedURLs", {}).toStringList();
    const smartnet::ListedUrl listed(parsed);
    return std::any_of(allowed.begin(), allowed.end(), [&](const QString& entry) { return listed.is(entry); });
}

bool isHttp2RetryAllowed(int engineError, const QVariantMap& requestParams)
{
    return isOn(QStringLiteral("http2RetryEnable")) && engineError == EngineError::SendFailed &&
           !requestParams[Http2Mark::TransportRetry].toBool() && !requestParams[Http2Mark::FallbackDone].toBool();
}

bool isHttp2FallbackAllowed(int engineError, const QVariantMap& requestParams)
{
    const bool isHttp2Failure = engineError == EngineError::Http2 || engineError == EngineError::SendFailed ||
                                engineError == EngineError::Http2Stream;
    return isOn(QStringLiteral("http2FallbackEnable")) && isHttp2Failure &&
           !requestParams[Http2Mark::FallbackDone].toBool();
}

} // namespace quarn::nubeo
