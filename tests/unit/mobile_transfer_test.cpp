#include "core/api_result.h"
#include "transport/mobile_transfer.h"
#include "transport_fixture.h"

#include <QDateTime>

#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace test {
namespace {

using MobileTransfer = HostTest;

constexpr auto body = R"({"a":1})";
constexpr auto digest = "YmI2Y2I1YzY4ZGY0NjUyOTQxY2FmNjUyYTM2NmYyZDg=";

QMap<QString, QString> sign(const QByteArray& content, const MobileTransKey& key = {})
{
    const HttpHeaderMap headers = signMobileTransRequest("post", "/send", content, key).value();
    QMap<QString, QString> texts;
    for (auto header = headers.begin(); header != headers.end(); ++header)
        texts.insert(header.key(), header->toString());
    return texts;
}

void expectSignedBy(const QMap<QString, QString>& headers, const QString& accessId, const QString& secretKey)
{
    EXPECT_EQ(headers["Authorization"],
              "QUARN:" + accessId + ':' +
                  mobileTransSignature(secretKey, "post", "/send", headers["Date"], headers["Content-Md5"]));
}

TEST_F(MobileTransfer, SignatureHasTheKnownAnswers)
{
    const auto signature = [](const char* bodyDigest) {
        return mobileTransSignature("mobile-secret", "post", "/API/v1/Send", "Sun, 06 Nov 1994 08:49:37 GMT",
                                    bodyDigest);
    };
    EXPECT_EQ(signature(digest), "OGM3Mzc2NDg0NDNmYmY4YTgxNzZkZmM2OTA5ZTIyMjgyZGYyNWUxNg==");
    EXPECT_EQ(signature(""), "ZTBhNTQ5ZjdlOTNhNTZlYmZiNDM3YmRmNzVlMjU1NzM0MzE4OTI3Yw==");
}

TEST_F(MobileTransfer, HeadersCarrySignatureAndClient)
{
    setSetting("mobileTransAccessId", "id");
    setSetting("mobileTransSecretKey", "key");
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const QMap<QString, QString> headers = sign(body, {"public key", "key", ""});
    expectSignedBy(headers, "id", "key");
    expectEntries(headers, {{"Content-Md5", digest},
                            {"Content-Type", "application/json"},
                            {"Accept", "*/*"},
                            {"Client-Type", "quarn-pc"},
                            {"X-Client-Type", "quarn-pc"},
                            {"X-Client-Component", "common"},
                            {"X-Client-Version", "12.0.0.1"},
                            {"X-Client-Channel", "1.0"},
                            {"X-Client-Language", "en-US"},
                            {"X-Client-Device-ID", "device-3"},
                            {"X-Encryption-Param", "(missing)"}});
    EXPECT_NEAR(replyDateToSeconds(headers["Date"]), before, 600);
    EXPECT_EQ(sign("")["Content-Md5"], "");

    for (const std::string& id : {headers["X-Client-Request-ID"].toStdString(), makeClientRequestId()})
        EXPECT_THAT(id, testing::MatchesRegex("[0-9]{13}_([0-9]{1,3}\\.[0-9]{1,3}|[0-9]{6})_[0-9a-f]{12}"));
}

TEST_F(MobileTransfer, TestEnvironmentHasCredentialsOfItsOwn)
{
    setProfile(R"({"settings": {"QUARNCloud/usercenter/mobiletrans/test_environment": true}})");
    setSetting("mobileTransAccessId", "id");
    setSetting("mobileTransTestAccessId", "test-id");
    setSetting("mobileTransTestSecretKey", "test-key");
    expectSignedBy(sign(body), "test-id", "test-key");
}

TEST_F(MobileTransfer, TransferKeyIsEncryptedOrNothingIsSigned)
{
    const std::shared_ptr<EVP_PKEY> key(EVP_RSA_gen(2048), EVP_PKEY_free);
    const std::shared_ptr<BIO> pem(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_PUBKEY(pem.get(), key.get());
    char* data = nullptr;
    const auto size = static_cast<int>(BIO_get_mem_data(pem.get(), &data));

    const QMap<QString, QString> headers = sign(body, {QString::fromLatin1(data, size), "k", "v"});
    expectSignedBy(headers, "", "");
    const QByteArray encrypted = *QByteArray::fromBase64Encoding(headers["X-Encryption-Param"].toLatin1(),
                                                                 QByteArray::AbortOnBase64DecodingErrors);
    const std::shared_ptr<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY_decrypt_init(context.get());
    EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING);
    uchar plain[256];
    size_t plainSize = sizeof plain;
    ASSERT_EQ(EVP_PKEY_decrypt(context.get(), plain, &plainSize, reinterpret_cast<const uchar*>(encrypted.data()),
                               encrypted.size()),
              1);
    EXPECT_EQ(std::string(plain, plain + plainSize), R"({"enc_iv":"v","enc_key":"k"})");

    EXPECT_FALSE(signMobileTransRequest("post", "/send", body, {"no key", "k", "v"}).has_value());
}

} // namespace
} // namespace test
