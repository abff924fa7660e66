// What the case table cannot see.
#include "host_fixture.h"

#include <nubeoapi/records/collaborators_types.h>
#include <nubeoapi/records/file_creation_types.h>

#include <QCryptographicHash>
#include <QJsonArray>

#include <openssl/evp.h>

namespace test {
namespace {

using namespace nubeoapi::clouddoc;
using testing::MatchesRegex;
using CloudDocFile = LibraryTest;

QByteArray decrypt(const QString& base64, const QByteArray& constant, const QByteArray& key)
{
    const auto bytes = [](const QByteArray& data) { return reinterpret_cast<const uchar*>(data.constData()); };
    const auto sha256 = [](const QByteArray& data) {
        return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
    };
    const QByteArray encrypted = QByteArray::fromBase64(base64.toLatin1());
    std::vector<uchar> plain(encrypted.size() + EVP_MAX_BLOCK_LENGTH);
    int size = 0;
    int lastSize = 0;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    EVP_DecryptInit(context.get(), EVP_aes_256_cbc(), bytes(sha256(key)), bytes(sha256(constant)));
    EVP_DecryptUpdate(context.get(), plain.data(), &size, bytes(encrypted), encrypted.size());
    EXPECT_EQ(EVP_DecryptFinal(context.get(), plain.data() + size, &lastSize), 1);
    return {reinterpret_cast<const char*>(plain.data()), size + lastSize};
}

TEST_F(CloudDocFile, OnlineDocumentCarriesItsEncryptedEvent)
{
    serveDomains({"ranva_api"});
    setProfile(R"({"aesKey": "0123456789abcdef"})");
    setSetting("telemetryConstant", "pepper");
    CreateOnlineDocumentArg arg;
    arg.fileType = "dbsheet";
    arg.userId = "9007199254740993";
    arg.companyId = "81";
    arg.entrance = "home";
    ASSERT_EQ(call("clouddocfile.createOnlineDocument", arg).resultState, ResultState::Ok);

    const QByteArray plain =
        decrypt(json(server.requests().at(0).body).value("dw_str").toString(), "pepper", "0123456789abcdef");
    const QJsonObject event = json(plain);
    const QJsonValue properties = event["_events"][0]["moban_download"];
    EXPECT_TRUE(plain.contains(R"("_aid":9007199254740993,)"));
    EXPECT_EQ(event.size(), 23);
    EXPECT_EQ(event["_component"], "dbt");
    EXPECT_EQ(event["_corp_id"], "81");
    EXPECT_EQ(event["_entrance"], "home");
    EXPECT_EQ(event["_events"][0]["type"], "general");
    EXPECT_EQ(properties.toObject().size(), 9);
    EXPECT_EQ(properties["_time"], event["_ut"]);
    EXPECT_THAT(event["_ut"].toString().toStdString(), MatchesRegex("[0-9-]{10} [0-9:]{8}\\.[0-9]{3} [+-][0-9]{4}"));
    EXPECT_THAT(properties["_event_id"].toString().toStdString(), MatchesRegex("[0-9a-f-]{36}"));
}

TEST_F(CloudDocFile, EachRequestHasItsOwnCsrfTokenInHeaderAndCookie)
{
    serveDomains({"docscn"});
    setProfile(R"({"settings": {"QUARNCloud/shareAndCooperation/tessora_branch": "b"}})");
    call("clouddocfile.updateDocsCommentSwitch", UpdateDocsCommentSwitchArg());
    call("clouddocfile.getCollaboratorsOnlineCount", GetCollaboratorsOnlineCountArg());

    const std::vector<HttpRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_NE(requests[0].headers["x-csrftoken"], requests[1].headers["x-csrftoken"]);
    for (const HttpRequest& request : requests) {
        EXPECT_EQ(request.headers["cookie"],
                  "hl=en_US;quarnclient=true;oversea=0;csrf=" + request.headers["x-csrftoken"] + ";tessora_branch=b;");
    }
}

} // namespace
} // namespace test
