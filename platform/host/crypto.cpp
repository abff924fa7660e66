#include "host/services.h"
#include "standin/profile.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <memory>

namespace {

constexpr int aesBlockSize = 16;

template <class T, class Free>
auto owned(T* object, Free free)
{
    return std::unique_ptr<T, Free>(object, free);
}

const unsigned char* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

unsigned char* bytesOf(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

QByteArray sha256(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

/// Base64 in lines of 64 characters.
QString armoured(const QByteArray& data)
{
    constexpr int lineLength = 64;
    const QByteArray base64 = data.toBase64();
    QString text;
    for (int start = 0; start < base64.size(); start += lineLength)
        text += QString::fromLatin1(base64.mid(start, lineLength)) + '\n';
    return text;
}

} // namespace

HostRpcHeaderData hostRpcCookieHeader(const QByteArray& body, const QString& /*contentType*/)
{
    return {{"X-Content-Sha256", sha256(body).toHex().toStdString()}};
}

HostRpcHeaderData hostRpcAuthHeaderByKey(const QString& accessId, const QString& secretKey, const QByteArray& body,
                                         const QString& scheme, const QString& contentType)
{
    const QByteArray signature = QMessageAuthenticationCode::hash(contentType.toUtf8() + '\n' + body,
                                                                  secretKey.toUtf8(), QCryptographicHash::Sha256);
    return {{"Authorization", (scheme + ':' + accessId + ':').toStdString() + signature.toHex().toStdString()}};
}

HostRpcHeaderData hostRpcAuthHeaderByApp(const QString& appId, const QString& service, const QByteArray& body,
                                         const QString& scheme, const QString& contentType)
{
    return hostRpcAuthHeaderByKey(appId + '.' + service, hostRpcQuerySecretKey(appId, service, {}), body, scheme,
                                  contentType);
}

QString hostRpcQuerySecretKey(const QString& appId, const QString& service, const QString& /*extra*/)
{
    return standin::profileValue("applicationKeys")[appId + '.' + service].toString();
}

bool HostAesEncrypt::generateAesKey(QString& out, int length)
{
    out = standin::profileValue("aesKey").toString();
    if (!out.isEmpty())
        return true;
    QByteArray random(length, Qt::Uninitialized);
    if (RAND_bytes(bytesOf(random), length) != 1)
        return false;
    out = QString::fromLatin1(random.toBase64().left(length));
    return true;
}

// AES-256-CBC. Key and initialisation vector are the SHA-256 of `key` and of `constant`, so any length will do.
bool HostAesEncrypt::aesEncrypt(const QByteArray& constant, const QByteArray& key, const QByteArray& data, QString& out)
{
    const auto context = owned(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    QByteArray encrypted(data.size() + aesBlockSize, Qt::Uninitialized);
    int size = 0;
    int lastSize = 0;
    if (!context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, bytesOf(sha256(key)),
                           bytesOf(sha256(constant))) != 1 ||
        EVP_EncryptUpdate(context.get(), bytesOf(encrypted), &size, bytesOf(data), data.size()) != 1 ||
        EVP_EncryptFinal_ex(context.get(), bytesOf(encrypted) + size, &lastSize) != 1)
        return false;
    out = armoured(encrypted.left(size + lastSize));
    return true;
}

// RSA-OAEP under a public key in PEM form.
bool HostRsaEncrypt::rsaEncrypt(const QString& publicKey, const QByteArray& data, QString& out)
{
    const QByteArray pem = publicKey.toUtf8();
    const auto source = owned(BIO_new_mem_buf(pem.constData(), pem.size()), BIO_free);
    const auto key = owned(PEM_read_bio_PUBKEY(source.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    if (!key)
        return false;

    const auto context = owned(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
    QByteArray encrypted(EVP_PKEY_get_size(key.get()), Qt::Uninitialized);
    size_t size = encrypted.size();
    if (!context || EVP_PKEY_encrypt_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) != 1 ||
        EVP_PKEY_encrypt(context.get(), bytesOf(encrypted), &size, bytesOf(data), data.size()) != 1)
        return false;
    out = armoured(encrypted.left(static_cast<int>(size)));
    return true;
}
