#include "host_fixture.h"

#include <nubeoapi/records/file_info_types.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <set>

namespace test {
namespace {

using nubeoapi::clouddoc::GetInfoArg;
using testing::ContainsRegex;

class Exports : public LibraryTest
{
protected:
    static constexpr auto operation = "clouddocfile.getInfo";

    QStringList reportedStates() const
    {
        QStringList states;
        for (const UsageEvent& event : usageEvents("cloud_nubeoapi_result"))
            states.append(event.fields["resultstate"]);
        return states;
    }

    GetInfoArg arg;
};

TEST_F(Exports, AreExactlyTheFourFunctions)
{
    QProcess nm;
    nm.start("nm", {"--dynamic", "--defined-only", "--format=just-symbols",
                    QCoreApplication::applicationDirPath() + "/../lib/libnubeoapi.so"});
    ASSERT_TRUE(nm.waitForFinished());
    EXPECT_EQ(nm.readAll(), "NubeoApiCall\nNubeoApiFeatures\nNubeoApiFree\nNubeoApiInit\n");
}

TEST_F(Exports, FeaturesReplaceTheListWithoutAStart)
{
    QStringList features{"stale"};
    library.features(&features);
    EXPECT_THAT(features, testing::ElementsAre("smart_tag", "webCommonRequest_UrlVersion"));
}

TEST_F(Exports, UnknownNameIsAnsweredBeforeTheCallReturns)
{
    const std::pair<QString, std::string> cases[] = {
        {"", "method :  not found"},
        {"clouddocfile", "method : clouddocfile not found"},
        {"clouddocfile.getInfo.x", "method : clouddocfile.getInfo.x not found"},
        {"CloudDocFile.getInfo", "method : CloudDocFile.getInfo not found"},
        {"%1.%2", "method : %1.%2 not found"},
        {"clouddocfile.", "invokeMethod error, method : "},
        {"clouddocfile.getinfo", "invokeMethod error, method : getinfo"},
        {"clouddocfile.deleteLater", "invokeMethod error, method : deleteLater"},
    };
    library.init();
    for (const auto& [name, message] : cases) {
        const auto receiver = begin(name, encode(arg));
        ASSERT_EQ(receiver->count, 1) << message;
        EXPECT_EQ(receiver->result.resultState, ResultState::NotFound);
        EXPECT_EQ(receiver->result.message, message);
    }
    EXPECT_THAT(logLines().join('\n').toStdString(),
                ContainsRegex("error quarn::nubeo::KNubeoApiGroupMgr::call:[0-9]+:method : clouddocfile not found"));
}

TEST_F(Exports, EachNotFoundErrorLogsTheLineOfItsOwnStatement)
{
    // Each error names the line that logs it: the call of the shared helper, not a line inside it.
    QFile file(NUBEO_SOURCES "/core/registry.cpp");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> source = file.readAll().split('\n');
    library.init();
    begin("clouddocfile", encode(arg));
    begin("clouddocfile.getinfo", encode(arg));

    const QRegularExpression notFound("^error quarn::nubeo::KNubeoApiGroup(Mgr|Base)::call:([0-9]+):"
                                      "(method : clouddocfile not found|invokeMethod error, method : getinfo)$");
    std::set<int> lines;
    for (const QString& entry : logLines()) {
        if (const QRegularExpressionMatch match = notFound.match(entry); match.hasMatch()) {
            const int line = match.captured(2).toInt();
            ASSERT_THAT(line, testing::AllOf(testing::Gt(0), testing::Le(source.size()))) << entry.toStdString();
            EXPECT_THAT(source[line - 1].toStdString(), testing::HasSubstr("answerNotFound(")) << entry.toStdString();
            lines.insert(line);
        }
    }
    EXPECT_EQ(lines.size(), 2U);
}

TEST_F(Exports, UndecodableArgumentIsAnsweredOnceAndNothingIsSent)
{
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", {}},
        {"garbage", "\xff\xff\xff\xff"},
        {"cut short", encode(arg).chopped(1)},
        {"no baseInfo", QByteArray::fromHex("00")},
        {"baseInfo without timeout", QByteArray::fromHex("1c 1800 1800 00 00")},
        {"text of 2 GiB", QByteArray::fromHex("1c 18ffffffff07")},
        {"unknown field nested without end", '\xfc' + QByteArray(100000, '\x1c')},
    };
    library.init();
    for (const auto& [about, bytes] : cases) {
        SCOPED_TRACE(about);
        const auto receiver = begin(operation, bytes);
        const NubeoApiResult result = receiver->await();
        EXPECT_EQ(result.resultState, ResultState::Invalid);
        EXPECT_EQ(result.message, "decodeArg failed");
        EXPECT_EQ(result.api, "");
        runFor(std::chrono::milliseconds(5));
        EXPECT_EQ(receiver->count, 1);
    }
    EXPECT_EQ(server.connectionCount(), 0U);
}

TEST_F(Exports, BorrowedArgumentBytesMayChangeOnceTheCallReturns)
{
    library.init();
    QByteArray bytes = encode(arg) + "ignored";
    const auto receiver = begin(operation, QByteArray::fromRawData(bytes.constData(), bytes.size()));
    bytes.fill('\xff');
    EXPECT_EQ(receiver->await().resultState, ResultState::Ok);
}

TEST_F(Exports, CallForAnotherUserIsRefusedBeforeSending)
{
    setProfile(R"({"account": {"userId": "Ab"}})");
    arg.baseInfo.extraParam["userId"] = "cd";
    const NubeoApiResult refused = call(operation, arg);
    EXPECT_EQ(refused.resultState, ResultState::UserChanged);
    EXPECT_EQ(refused.message, "");

    arg.baseInfo.extraParam["userId"] = "aB";
    const NubeoApiResult accepted = call(operation, arg);
    EXPECT_EQ(accepted.resultState, ResultState::Ok);
    EXPECT_EQ(accepted.userId, "aB");
    EXPECT_EQ(server.requestCount(), 1U);
}

TEST_F(Exports, CallThatIsGivenUpWhileQueuedSendsNothing)
{
    library.init();
    const auto canceled = begin(operation, encode(arg));
    canceled->canceled = true;
    const std::weak_ptr<Receiver> dropped = begin(operation, encode(arg));
    EXPECT_TRUE(dropped.expired());

    ASSERT_TRUE(runUntil([&] { return reportedStates().size() == 2; }));
    EXPECT_THAT(reportedStates(), testing::Each("1"));
    EXPECT_EQ(canceled->count, 0);
    EXPECT_EQ(server.connectionCount(), 0U);
}

TEST_F(Exports, CallThatIsGivenUpOnTheNetworkEndsSilently)
{
    std::shared_ptr<Receiver> receiver;
    const std::function<void()> waysToGiveUp[] = {
        [&] { receiver->canceled = true; },
        [&] { receiver.reset(); },
        [&] { setProfile(R"({"account": {"userId": "1002"}})"); },
    };
    library.init();
    arg.baseInfo.extraParam["userId"] = "1001";
    int aborted = 0;
    for (const auto& giveUp : waysToGiveUp) {
        server.answerWith([&giveUp](const HttpRequest&) {
            QMetaObject::invokeMethod(qApp, giveUp, Qt::BlockingQueuedConnection);
            return HttpReply();
        });
        receiver = begin(operation, encode(arg));
        ++aborted;
        ASSERT_TRUE(runUntil([&] { return reportedStates().count("1") == aborted; }));
        EXPECT_TRUE(!receiver || receiver->count == 0);
    }
}

} // namespace
} // namespace test
