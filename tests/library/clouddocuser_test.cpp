// What the case table cannot see.
#include "host_fixture.h"

#include <nubeoapi/records/user_storage_types.h>
#include <nubeoapi/records/user_tags_types.h>

#include <QCoreApplication>

namespace test {
namespace {

using namespace nubeoapi::clouddoc;
using CloudDocUser = LibraryTest;

class StorageFigures : public LibraryTest
{
protected:
    struct Update
    {
        CloudSpaceInfo info;
        QString source;
        QString reply;
        QThread* thread;
    };

    StorageFigures()
    {
        observer.spaceInfo = [this](const CloudSpaceInfo& info, const QString& source, const QString& reply) {
            updates.push_back({info, source, reply, QThread::currentThread()});
        };
        standin::setObserver(observer);
    }

    /// The call's state, once whatever it queued has run.
    int getStorageInfo(const HttpReply& reply)
    {
        server.answerWith(reply);
        const int state = call("clouddocuser.getStorageInfo", GetStorageInfoArg()).resultState;
        QCoreApplication::sendPostedEvents();
        return state;
    }

    std::vector<Update> updates;
};

TEST_F(StorageFigures, ReachTheHostOnTheApplicationsThread)
{
    const QByteArray body = R"({"name":"Büro","total":107374182401,"used":7,"note":")" + QByteArray(2000, 'x') + "\"}";
    ASSERT_EQ(getStorageInfo(body), ResultState::Ok);

    ASSERT_EQ(updates.size(), 1U);
    const Update& update = updates[0];
    EXPECT_EQ(update.thread, qApp->thread());
    EXPECT_EQ(update.info.total, 107374182401);
    EXPECT_EQ(update.info.used, 7);
    EXPECT_EQ(update.info.description, "");
    EXPECT_TRUE(update.info.valid);
    EXPECT_EQ(update.source, "nubeoParseResponse");
    EXPECT_EQ(update.reply.toUtf8(), body.left(512));
}

TEST_F(StorageFigures, AreHeldBackAfterAFailureOrWithoutAManager)
{
    EXPECT_EQ(getStorageInfo({R"({"total":9})", 500}), ResultState::NetworkError);
    EXPECT_EQ(getStorageInfo({"[]"}), ResultState::ParseError);
    setProfile(R"({"spaceInfoManager": false})");
    EXPECT_EQ(getStorageInfo({R"({"total":9})"}), ResultState::Ok);
    EXPECT_TRUE(updates.empty());
}

TEST_F(CloudDocUser, EachTagCallAsksTheHostForItsRoute)
{
    serveDomains({"ranva_api_spec"});
    DeleteUserTagArg arg;
    arg.tagId = "31";
    call("clouddocuser.deleteUserTag", arg);
    setProfile(R"({"capabilities": [8]})");
    call("clouddocuser.deleteUserTag", arg);

    EXPECT_EQ(server.requests().at(0).target, "/office/v5/filetag/utags/31/delete");
    EXPECT_EQ(server.requests().at(1).target, "/api/v5/utags/31");
}

} // namespace
} // namespace test
