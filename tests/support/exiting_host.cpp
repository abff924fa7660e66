// exiting-host WAY URL: a host that ends, in the way named, amid a stream of replies and without tidying up.
#include "host_fixture.h"

#include <nubeoapi/records/file_info_types.h>

#include <QCoreApplication>

namespace {

constexpr int callCount = 300;
// The 20th good result sets off the end, so most of the 300 calls can still be under way at that
// moment.
constexpr int lastAwaited = 20;

struct Counter final : INubeoApiCallback
{
    bool isCanceled() override { return false; }

    void onResult(const QByteArray& bytes) override
    {
        // Failed results do not count. The increment is atomic and equals 20 just once, so
        // finish() runs once even when results arrive on several threads.
        if (test::decode<test::NubeoApiResult>(bytes.toStdString()).resultState == test::ResultState::Ok &&
            ++successes == lastAwaited)
            finish();
    }

    std::atomic<int> successes{0};
    std::function<void()> finish;
};

void quit()
{
    // Queued, so it can be called from the thread of a callback: the quit itself runs in the
    // application's event loop.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::string way = argv[1];
    static QCoreApplication* const application = new QCoreApplication(argc, argv);
    // With "return-leaving-application" the owner is empty and the application still exists when
    // main returns. Otherwise it is destroyed on the way out of main.
    const std::unique_ptr<QCoreApplication> owner(way == "return-leaving-application" ? nullptr : application);
    const test::Library& library = test::loadLibrary();

    static std::atomic<bool> allSent{false};
    static const auto counter = std::make_shared<Counter>();
    // Set before the first call, since a result may arrive while the others are still being sent.
    counter->finish = [way, free = library.free] {
        while (!allSent) // No program can exit on one thread while another is at work in its event loop.
            std::this_thread::yield();
        if (way == "exit-in-callback")
            std::exit(EXIT_SUCCESS);
        else if (way == "exit-on-another-thread")
            std::thread([] { std::exit(EXIT_SUCCESS); }).detach();
        else if (way == "exit")
            QMetaObject::invokeMethod(
                qApp, [] { std::exit(EXIT_SUCCESS); }, Qt::QueuedConnection);
        else
            quit();
        // The quit is already posted, so main can return while this callback is still inside
        // free().
        if (way == "return-while-callback-stops")
            free();
    };

    nubeoapi::clouddoc::GetFileInfoArg arg;
    arg.serverUrl = argv[2];
    library.init();
    for (int i = 0; i < callCount; ++i)
        library.call("clouddocfile.getFileInfo", test::encode(arg), counter);
    // Posted rather than set directly: it runs only once exec() is handling events, which is what
    // finish() waits for.
    QMetaObject::invokeMethod(
        application, [] { allSent = true; }, Qt::QueuedConnection);
    return QCoreApplication::exec();
}
