#include <QCoreApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

/// The library reads many settings once per process, so tests cannot share one.
class OneTestPerProcess final : public testing::EmptyTestEventListener
{
    void OnTestIterationStart(const testing::UnitTest& tests, int /*iteration*/) override
    {
        if (tests.test_to_run_count() > 1) {
            std::fputs("Each test needs a process of its own: use ctest, or name one with --gtest_filter.\n", stderr);
            std::exit(EXIT_FAILURE);
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Neither the user's settings nor the user's proxy.
    static const QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "http_proxy", "https_proxy",
                             "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);

    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneTestPerProcess);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
