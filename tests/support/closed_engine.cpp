#include "closed_engine.h"

#include "closed_request.h"
#include "net/engine.h"
#include "standin/host.h"

#include <QJsonObject>

#include <mutex>
#include <vector>

namespace test::closed {
namespace {

class Engine final : public INetworkManager
{
    void setMaxRequestConnections(int /*count*/) override {}
    void setMaxHostConnections(int /*count*/) override {}
    void setFinishedCallback(const NetworkReplyHandler& /*handler*/) override {}
    void setFinishedHandler(QObject* /*context*/, NetworkReplyHandler /*handler*/) override {}
    quint64 send(INetworkRequest* /*request*/) override { return 0; }
    bool abort(const quint64& /*id*/) override { return false; }
    void setProxy(const QNetworkProxy& /*proxy*/) override {}
    QNetworkProxy proxy() const override { return {}; }

    INetworkRequest* createRequest(const QUrl& url, HttpMethod method, const QString& requestKey) override
    {
        void* request = newRequest(url, static_cast<int>(method), requestKey);
        const std::lock_guard lock(mutex);
        requests.push_back(request);
        return static_cast<INetworkRequest*>(request);
    }

    INetworkRequest* createRequestFromText(const QString& url, HttpMethod method, const QString& requestKey) override
    {
        return createRequest(QUrl(url), method, requestKey);
    }

    void release() override
    {
        for (void* request : requests)
            deleteRequest(request);
        delete this;
    }

    std::mutex mutex;
    std::vector<void*> requests; ///< All that it made, none of them sent.
};

} // namespace

void install(bool asSecondToo)
{
    QJsonObject modules{{"quorlan", CLOSED_ENGINE_FILE}};
    if (asSecondToo)
        modules.insert("quorlan2", CLOSED_ENGINE_FILE);
    standin::updateProfile({{"pluginModules", modules}});
}

} // namespace test::closed

extern "C" Q_DECL_EXPORT CreateNetworkManagerFunction createNetworkManager, createNetwork2Manager;

void createNetworkManager(const QString&, const QString&, const QString&, const QString&, INetworkManager** out)
{
    *out = new test::closed::Engine;
}

void createNetwork2Manager(const QString&, const QString&, const QString&, const QString&, INetworkManager** out)
{
    *out = new test::closed::Engine;
}
