// benchmark BASE_URL: measures the library against a server that answers getInfo for file 345. scripts/bench runs it.
#include "clients.h"
#include "library_loader.h"
#include "scripted_server.h"
#include "standin/host.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

using namespace bench;

constexpr int rounds = 5;

void serveDriveFrom(const QString& url)
{
    standin::updateProfile({{"domains", QJsonObject{{"drive", url}}}});
}

/// The request that the library really sends, for the other clients to copy.
Get captureRequest(const QString& baseUrl)
{
    test::ScriptedServer server;
    server.answerWith(QByteArray(R"({"id": 345})"));
    serveDriveFrom(server.url());
    runLibrary({1, 1});
    serveDriveFrom(baseUrl);

    test::HttpRequest request = server.requests().front();
    request.headers.remove("host");
    return {baseUrl.toLatin1() + request.target, request.headers};
}

/// A line of /proc/self/status, in MiB.
double memory(const QByteArray& name)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QByteArray lines = status.readAll();
    return std::atof(lines.constData() + lines.indexOf(name + ':') + name.size() + 1) / 1024;
}

void forgetPeakMemory()
{
    malloc_trim(0);
    QFile references("/proc/self/clear_refs");
    if (references.open(QIODevice::WriteOnly))
        references.write("5");
}

class Series
{
public:
    template <class Run, class... Args>
    void measure(Run run, Load load, const Args&... args)
    {
        forgetPeakMemory();
        QElapsedTimer clock;
        clock.start();
        run(load, args...);
        rates.push_back(load.calls * 1e9 / static_cast<double>(clock.nsecsElapsed()));
        peakMemory = std::max(peakMemory, memory("VmHWM"));
    }

    double medianRate()
    {
        std::sort(rates.begin(), rates.end());
        return rates[rates.size() / 2];
    }

    double peakMemory = 0;

private:
    std::vector<double> rates;
};

struct Comparison
{
    explicit Comparison(Load load) : load(load) {}

    void measure(const Get& get)
    {
        library.measure(runLibrary, load);
        qt.measure(runQtNetwork, load, get);
        curl.measure(runCurl, load, get);
    }

    void print()
    {
        const double rate = library.medianRate();
        std::printf("in_flight=%d calls_per_s=%.0f vs_qt=%.2f vs_curl=%.2f peak_rss_mib=%.0f\n", load.inFlight, rate,
                    rate / qt.medianRate(), rate / curl.medianRate(), library.peakMemory);
    }

    const Load load;
    Series library;
    Series qt;
    Series curl;
};

/// Every round runs every load, so that a machine whose speed drifts does not tilt the ratios.
void measureRates(const Get& get)
{
    constexpr Load burstLoad{10000, 10000};
    Comparison many({64, 20000});
    Comparison single({1, 5000});
    Series burst;
    for (int round = 0; round < rounds; ++round) {
        many.measure(get);
        single.measure(get);
        burst.measure(runLibrary, burstLoad);
    }
    many.print();
    single.print();
    std::printf("in_flight=%d calls_per_s=%.0f vs_64=%.2f peak_rss_mib=%.0f\n", burstLoad.inFlight, burst.medianRate(),
                burst.medianRate() / many.library.medianRate(), burst.peakMemory);
}

void measureLongRun()
{
    constexpr Load longRun{64, 200000};
    runLibrary({longRun.inFlight, longRun.calls / 10});
    const double before = memory("VmRSS");
    runLibrary(longRun);
    std::printf("calls=%d rss_growth_mib=%.1f\n", longRun.calls, memory("VmRSS") - before);
}

void measureIdle()
{
    constexpr int seconds = 2;
    QEventLoop loop;
    QTimer::singleShot(std::chrono::seconds(seconds), &loop, &QEventLoop::quit);
    const std::clock_t before = std::clock();
    loop.exec();
    std::printf("idle_s=%d cpu_ms=%.1f\n", seconds,
                1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: benchmark BASE_URL\n", stderr);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    standin::updateProfile({
        {"managedConfig", QJsonObject{{"DriveDomain", true}}},
        {"accountSdk", QJsonArray{"nubeoapi_plg_1"}},
        {"account", QJsonObject{{"userId", "1001"}, {"accessId", "login-id"}, {"secretKey", "login-secret"}}},
    });
    test::loadLibrary().init();

    measureRates(captureRequest(argv[1]));
    measureLongRun();
    measureIdle();
    test::loadLibrary().free();
}
