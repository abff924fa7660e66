// The stand-in routing module: it offers the profile's nodes of a host in order and passes over those that failed.
#include "net/routing.h"
#include "standin/profile.h"

#include <QJsonArray>

#include <map>
#include <mutex>

namespace {

struct Node final : ISmartRequestNode
{
    QHostAddress address() const override { return hostAddress; }
    int nodeType() const override { return type; }

    QHostAddress hostAddress;
    int type = 0;
    bool failed = false;
};

class NodeManager final : public ISmartRequestNodeManager
{
    std::shared_ptr<ISmartRequestNode> selectNode(const QString& host, int /*serviceCode*/) override
    {
        const QJsonArray offered = standin::profileValue("routingNodes")[host].toArray();
        const std::lock_guard lock(mutex);
        for (const QJsonValue& entry : offered) {
            const QString address = entry["address"].toString();
            std::shared_ptr<Node>& node = nodes[{host, address}];
            if (!node) {
                node = std::make_shared<Node>();
                node->hostAddress = QHostAddress(address);
                node->type = entry["type"].toInt();
            }
            if (!node->failed)
                return node;
        }
        return nullptr;
    }

    void reportSuccess(const QString& /*host*/, std::shared_ptr<ISmartRequestNode> node) override
    {
        mark(*node, false);
    }
    void reportFailure(const QString& /*host*/, std::shared_ptr<ISmartRequestNode> node) override { mark(*node, true); }

    void mark(ISmartRequestNode& node, bool failed)
    {
        const std::lock_guard lock(mutex);
        static_cast<Node&>(node).failed = failed;
    }

    std::mutex mutex;
    std::map<std::pair<QString, QString>, std::shared_ptr<Node>> nodes; ///< By host and address.
};

} // namespace

extern "C" Q_DECL_EXPORT ISmartRequestNodeManager* GetSmartRequestNodeManager()
{
    static NodeManager manager;
    return &manager;
}
