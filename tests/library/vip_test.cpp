// What the case table cannot see.
#undef QT_DISABLE_DEPRECATED_BEFORE // Hosts may still use qrand().

#include "host_fixture.h"

#include <nubeoapi/records/vip_membership_types.h>

#include <QDateTime>

namespace test {
namespace {

using namespace nubeoapi::vip;

class VipCdn : public LibraryTest
{
protected:
    VipCdn()
    {
        QJsonObject cdn;
        for (const char digit : {'1', '2', '3', '4', '5', '6'})
            cdn.insert(QString("s%1vipquarncdn").arg(digit), server.url() + '/' + digit);
        standin::updateProfile({{"domains", cdn}, {"managedConfig", QJsonObject{{"VipCndDomain", true}}}});
    }
};

TEST_F(VipCdn, RequestsOfOneSecondShareTheirDomain)
{
    QMap<qint64, QByteArray> targetBySecond;
    for (int i = 0; i < 20; ++i) {
        const qint64 second = QDateTime::currentSecsSinceEpoch();
        ASSERT_EQ(call("vip.getBannerConfig", GetBannerConfigArg()).resultState, ResultState::Ok);
        if (second != QDateTime::currentSecsSinceEpoch())
            continue;
        const QByteArray target = server.requests().back().target;
        EXPECT_EQ(target, targetBySecond.value(second, target));
        targetBySecond.insert(second, target);
    }
}

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
TEST_F(VipCdn, TheChoiceLeavesTheHostsGeneratorAlone)
{
    constexpr uint seed = 1000003; // Not a second of the day.
    qsrand(seed);
    const int next = qrand();

    qsrand(seed);
    ASSERT_EQ(call("vip.getBannerConfig", GetBannerConfigArg()).resultState, ResultState::Ok);
    EXPECT_EQ(qrand(), next);
}
QT_WARNING_POP

} // namespace
} // namespace test
