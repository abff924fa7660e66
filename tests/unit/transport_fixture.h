#pragma once

#include "core/api_base.h"
#include "core/module.h"
#include "core/support/text.h"
#include "host_fixture.h"

namespace test {

using namespace quarn::nubeo;
using namespace std::chrono_literals;

/// An operation that sends the request it is given. Its result data is the reply body.
class GivenRequest : public KNubeoApiBase
{
public:
    explicit GivenRequest(KNubeoapiHttpRequest request) : given(std::move(request))
    {
        baseInfo.timeout = 0;
        baseInfo.extraParam["needHeader"] = "1";
    }

    nubeoapi::RequestBaseInfo baseInfo;

private:
    bool decodeArg(const KNubeoapiTaskContext& /*task*/) override { return true; }
    void getBaseInfo(nubeoapi::RequestBaseInfo& out) override { out = baseInfo; }
    void buildRequest(KNubeoapiHttpRequest& request) override { request = given; }

    bool parseResponseData(int /*state*/, const QByteArray& body) override
    {
        replyBody = body.toStdString();
        return true;
    }

    bool encodeResult(std::string& out) override
    {
        out = replyBody;
        return true;
    }

    const KNubeoapiHttpRequest given;
    std::string replyBody;
};

/// Sends requests through the library's insides, which start with the first.
class TransportTest : public HostTest
{
protected:
    TransportTest()
    {
        request.method = HttpMethod::Get;
        request.requestKey = "probe";
        request.timeout = 60000;
        request.part.host = server.url();
        request.part.path = "/a";
    }

    ~TransportTest() override { KNubeoApiModule::instance().stop(); }

    static std::shared_ptr<Receiver> begin(const std::shared_ptr<KNubeoApiBase>& operation,
                                           std::function<void()> whileReceiving = {})
    {
        KNubeoApiModule::instance().start();
        auto receiver = std::make_shared<Receiver>();
        receiver->whileReceiving = std::move(whileReceiving);
        operation->run(std::make_unique<KNubeoapiTaskContext>(KNubeoapiTaskContext{{}, receiver}));
        return receiver;
    }

    std::shared_ptr<Receiver> begin(std::function<void()> whileReceiving = {})
    {
        return begin(std::make_shared<GivenRequest>(request), std::move(whileReceiving));
    }

    /// Sends `request` and waits for the result.
    NubeoApiResult send() { return begin()->await(); }

    /// Sends `request` that many times at once, and gives the number of successes.
    std::ptrdiff_t sendMany(int count)
    {
        std::vector<std::shared_ptr<Receiver>> receivers(count);
        std::generate(receivers.begin(), receivers.end(), [this] { return begin(); });
        return std::count_if(receivers.begin(), receivers.end(),
                             [](const auto& receiver) { return receiver->await().resultState == ResultState::Ok; });
    }

    /// Sends `request`, which must succeed, and gives it as the server saw it.
    HttpRequest sendAndSee()
    {
        EXPECT_EQ(send().resultState, ResultState::Ok);
        return server.requests().at(server.requestCount() - 1);
    }

    /// Lets the configuration centre hold these items in that group, and no other group.
    static void setCenterGroup(qint64 group, const QString& items)
    {
        setProfile(QString(R"({"configCenter": {"groups": {"%1": %2}}})").arg(group).arg(items));
    }

    int countLogLines(const QString& part) const { return logLines().filter(part).size(); }

    KNubeoapiHttpRequest request;
};

inline HttpReply replyWith(QList<QPair<QByteArray, QByteArray>> headers, int status = 200, QByteArray body = "{}")
{
    HttpReply reply(std::move(body), status);
    reply.headers = std::move(headers);
    return reply;
}

/// Expects these entries among those of a Qt map or hash.
template <class Map>
void expectEntries(const Map& actual, const Map& expected)
{
    for (auto entry = expected.begin(); entry != expected.end(); ++entry)
        EXPECT_EQ(actual.value(entry.key(), "(missing)"), *entry) << testing::PrintToString(entry.key());
}

} // namespace test
