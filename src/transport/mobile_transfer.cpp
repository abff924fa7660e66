#include "transport/mobile_transfer.h"

#include "core/support/http_request.h"
#include "core/support/json_writer.h"
#include "core/support/settings.h"
#include "core/support/text.h"
#include "host/runtime.h"
#include "host/services.h"
#include "transport/client_identity.h"

#include <QDateTime>
#include <QLocale>
#include <QMessageAuthenticationCode>
#include <QNetworkInterface>
#include <QRandomGenerator>

namespace quarn::nubeo {
namespace {

struct Credentials
{
    QString accessId;
    QString secretKey;
};

Credentials readCredentials()
{
    const bool test = HostCloudSettings(QSettings::UserScope).value("usercenter/mobiletrans/test_environment").toBool();
    const KNubeoApiSetting settings;
    return {settings.value(test ? "mobileTransTestAccessId" : "mobileTransAccessId").toString(),
            settings.value(test ? "mobileTransTestSecretKey" : "mobileTransSecretKey").toString()};
}

/// Empty when the encryption fails.
QString encryptionParamHeader(const MobileTransKey& transferKey)
{
    const JsonObject envelope{{"enc_key", transferKey.key}, {"enc_iv", transferKey.vector}};
    QString encrypted;
    if (!HostRsaEncrypt::rsaEncrypt(transferKey.publicKey, writeJson(envelope, JsonLayout::Compact), encrypted))
        return {};
    return encrypted.remove('\n').remove('\r').trimmed();
}

QHostAddress localIPv4Address()
{
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress& address : addresses) {
        if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
            return address;
    }
    return {};
}

/// The last two octets of the machine's address, or else six random digits.
QString clientRequestIdPrefix()
{
    const QHostAddress address = localIPv4Address();
    if (address.isNull())
        return text(QRandomGenerator::global()->bounded(1000000)).rightJustified(6, '0');
    return address.toString().section('.', 2);
}

QString requestId(const QString& prefix)
{
    return fillText("%1_%2_%3", QDateTime::currentMSecsSinceEpoch(), prefix, randomHexId().left(12));
}

} // namespace

QByteArray mobileTransSignature(const QString& secretKey, const QString& method, const QString& path,
                                const QString& date, const QString& digest)
{
    const QString toSign = fillText("%1&%2&%3&%4%5&%6", method, path, date, digest.isEmpty() ? digest : digest + '&',
                                    ContentType::Json, clientType());
    return QMessageAuthenticationCode::hash(toSign.toLower().toUtf8(), secretKey.toUtf8(), QCryptographicHash::Sha1)
        .toHex()
        .toBase64();
}

std::optional<HttpHeaderMap> signMobileTransRequest(const QString& method, const QString& path, const QByteArray& body,
                                                    const MobileTransKey& transferKey)
{
    static const Credentials credentials = readCredentials();
    const QString digest =
        body.isEmpty() ? QByteArray() : QCryptographicHash::hash(body, QCryptographicHash::Md5).toHex().toBase64();
    const QString date = QLocale::c().toString(QDateTime::currentDateTimeUtc(), "ddd, dd MMM yyyy HH:mm:ss") + " GMT";
    const QString signature = mobileTransSignature(credentials.secretKey, method, path, date, digest);

    HttpHeaderMap headers{
        {"Date", date},
        {"Authorization", fillText("QUARN:%1:%2", credentials.accessId, signature)},
        {"Accept", "*/*"},
        {"Client-Type", clientType()},
        {"Content-Type", ContentType::Json},
        {"Content-Md5", digest},
        {"X-Client-Type", clientType()},
        {"X-Client-Component", "common"},
        {"X-Client-Request-ID", mobileTransRequestId()},
        {"X-Client-Version", hostVersion()},
        {"X-Client-Channel", hostDistributionNumber()},
        {"X-Client-Language", hostLanguage(HostLanguageFormat::LanguageTag, true)},
        {"X-Client-Device-ID", hostDeviceId3()},
    };
    if (transferKey.publicKey.isEmpty() || transferKey.key.isEmpty() || transferKey.vector.isEmpty())
        return headers;

    const QString encryptedKey = encryptionParamHeader(transferKey);
    if (encryptedKey.isEmpty())
        return std::nullopt;
    headers.insert("X-Encryption-Param", encryptedKey);
    return headers;
}

QString mobileTransRequestId()
{
    static const QString prefix = clientRequestIdPrefix();
    return requestId(prefix);
}

std::string makeClientRequestId()
{
    static const QString prefix = clientRequestIdPrefix();
    return requestId(prefix).toStdString();
}

} // namespace quarn::nubeo
