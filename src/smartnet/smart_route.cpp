#include "smartnet/smart_route.h"

#include "core/support/text.h"
#include "host/services.h"
#include "smartnet/modules.h"

namespace smartnet {
namespace {

using quarn::nubeo::text;
using Fields = HostUsageReporter::Fields;

constexpr int usualSampling = 1000;
constexpr int failureSampling = 100;

QString smartParamsKey()
{
    return QStringLiteral("smartNetworkParams");
}

bool isNodeFailure(int engineError)
{
    using namespace EngineError;
    constexpr int failures[] = {ProxyNotResolved, HostNotResolved, ConnectFailed, TimedOut,
                                InterfaceFailed,  LoginDenied,     NotReady,      NoConnection};
    return std::find(std::begin(failures), std::end(failures), engineError) != std::end(failures);
}

void postEvent(int sampling, Fields fields, const QString& appName, const QUrl& url, const QString& operation,
               const QVariantMap& smartParams)
{
    HostUsageReporter* reporter = HostUsageReporter::instance();
    if (!reporter || !reporter->canSendByCurUser(sampling, true))
        return;
    fields.insert({
        // Queries carry invite keys and upload tokens.
        {"url", url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)},
        {"requestkey", smartParams[SmartParam::RequestKey].toString()},
        {"bizsource", smartParams[SmartParam::BizSource].toString()},
        {"operation", operation},
        {"traceid", smartParams[SmartParam::TraceId].toString()},
        {"nodetype", text(smartParams[SmartParam::NodeType].toInt())},
        {"appid", appName},
        {"ip", smartParams[SmartParam::FixedIp].toString()},
        {"protocol", text(smartParams[SmartParam::Protocol].toInt())},
        {"pb", text(sampling)},
        {"version", "1.0"},
    });
    reporter->postGeneralEvent("brevane_quorlan_rpc", fields, 0, 0, 1);
}

} // namespace

QVariantMap smartParamsOf(const INetworkRequest& request)
{
    return request.params().value(smartParamsKey()).toMap();
}

void setSmartParams(INetworkRequest& request, const QVariantMap& smartParams)
{
    QVariantMap params = request.params();
    params.insert(smartParamsKey(), smartParams);
    request.setParams(params);
}

void setUsesSmartNetwork(INetworkRequest& request, bool uses)
{
    QVariantMap smartParams = smartParamsOf(request);
    smartParams.insert(SmartParam::Use, uses);
    setSmartParams(request, smartParams);
}

QString buildResolveEntry(const QUrl& url, const QHostAddress& address)
{
    const bool secure = url.scheme() == "https";
    if (address.isNull() || !url.isValid() || (!secure && url.scheme() != "http"))
        return {};
    const bool bracketed = address.protocol() == QAbstractSocket::IPv6Protocol;
    return quarn::nubeo::fillText(bracketed ? "%1:%2:[%3]" : "%1:%2:%3", url.host(), url.port(secure ? 443 : 80),
                                  address.toString());
}

void pinToNode(INetworkRequest& request, const ISmartRequestNode& node)
{
    const QHostAddress address = node.address();
    request.setResolveEntry(buildResolveEntry(request.url(), address));

    QVariantMap smartParams = smartParamsOf(request);
    if (!address.isNull()) {
        smartParams.insert(SmartParam::FixedIp, address.toString());
        smartParams.insert(SmartParam::Protocol, static_cast<int>(address.protocol()));
    }
    smartParams.insert(SmartParam::NodeType, node.nodeType());
    smartParams.insert(SmartParam::TraceId, quarn::nubeo::randomHexId());
    setSmartParams(request, smartParams);
}

void reportNodeResult(const INetworkReply& reply, std::shared_ptr<ISmartRequestNode> node)
{
    ISmartRequestNodeManager* nodes = smartRequestNodeManager();
    if (!nodes || !node || !reply.request() || reply.request()->url().isEmpty())
        return;
    const QString host = reply.request()->url().host();
    if (reply.error() == EngineError::None)
        nodes->reportSuccess(host, std::move(node));
    else if (isNodeFailure(reply.error()))
        nodes->reportFailure(host, std::move(node));
}

void postSmartRpcStartEvent(const QString& appName, const QUrl& url, const QString& operation,
                            const QVariantMap& smartParams)
{
    postEvent(usualSampling, {{"stage", "start"}}, appName, url, operation, smartParams);
}

void postSmartRpcFinishEvent(const QString& appName, const INetworkReply& reply)
{
    const INetworkRequest* request = reply.request();
    if (!request)
        return;
    const bool succeeded = reply.error() == EngineError::None;
    postEvent(succeeded ? usualSampling : failureSampling,
              {{"stage", "finish"},
               {"result", succeeded ? "1" : "0"},
               {"errorcode", text(reply.error())},
               {"httpstatuscode", text(reply.httpStatusCode())},
               {"qterror", text(reply.networkError())},
               {"elapsedtime", text(reply.elapsed())}},
              appName, request->url(), request->operationName(), smartParamsOf(*request));
}

} // namespace smartnet
