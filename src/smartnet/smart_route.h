// The state that a smart-routed request carries, and what is reported about it.
#pragma once

#include "net/engine.h"
#include "net/routing.h"

namespace smartnet {

/// The keys of the map that smartParamsOf() gives.
namespace SmartParam {
inline const QString Use = QStringLiteral("useSmartNetwork");
inline const QString RequestKey = QStringLiteral("requestKey");
inline const QString BizSource = QStringLiteral("bizSource");
inline const QString FixedIp = QStringLiteral("fixedIp");
inline const QString Protocol = QStringLiteral("protocol");
inline const QString NodeType = QStringLiteral("nodeType");
inline const QString TraceId = QStringLiteral("traceId");
} // namespace SmartParam

QVariantMap smartParamsOf(const INetworkRequest& request);
void setSmartParams(INetworkRequest& request, const QVariantMap& smartParams);
void setUsesSmartNetwork(INetworkRequest& request, bool uses);

/// "host:port:address"; empty for a null address or a URL that is not http or https.
QString buildResolveEntry(const QUrl& url, const QHostAddress& address);

/// Pins the request to the node and notes that in its smart parameters.
void pinToNode(INetworkRequest& request, const ISmartRequestNode& node);

/// Tells the routing module whether the node could be reached, when the reply shows it.
void reportNodeResult(const INetworkReply& reply, std::shared_ptr<ISmartRequestNode> node);

void postSmartRpcStartEvent(const QString& appName, const QUrl& url, const QString& operation,
                            const QVariantMap& smartParams);
void postSmartRpcFinishEvent(const QString& appName, const INetworkReply& reply);

} // namespace smartnet
