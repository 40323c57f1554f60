#include "platform/system/secrets.h"

#include <sodium.h>

#include "platform/base/error.h"

namespace kelpo {
namespace {

void startSodium() {
    if (sodium_init() < 0) throw Error("No es pot iniciar la biblioteca criptogràfica.");
}

const QString sealedMark = "segellat1:";
/// Padded to whole blocks, so that the sealed text tells little of the secret's length.
constexpr size_t paddingBlock = 16;

std::optional<QByteArray> keyBytes(const QString& key) {
    QByteArray bytes = QByteArray::fromBase64(key.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (bytes.size() != crypto_aead_xchacha20poly1305_ietf_KEYBYTES) return {};
    return bytes;
}

}  // namespace

QString hashPassword(const QString& password) {
    startSodium();
    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Error("No hi ha prou memòria per protegir la clau.");
    return QString::fromLatin1(hash);
}

bool isPasswordHash(const QString& stored) {
    return stored.startsWith(crypto_pwhash_argon2id_STRPREFIX);
}

bool matchesHash(const QString& hash, const QString& password) {
    startSodium();
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_str_verify(hash.toLatin1().constData(), bytes.constData(), bytes.size()) == 0;
}

bool sameSecret(const QString& left, const QString& right) {
    return left.size() == right.size() && sodium_memcmp(left.utf16(), right.utf16(), left.size() * sizeof(QChar)) == 0;
}

unsigned secureRandom(unsigned bound) {
    startSodium();
    return randombytes_uniform(bound);
}

QString newSealingKey() {
    startSodium();
    QByteArray key(crypto_aead_xchacha20poly1305_ietf_KEYBYTES, Qt::Uninitialized);
    crypto_aead_xchacha20poly1305_ietf_keygen(reinterpret_cast<unsigned char*>(key.data()));
    const QString text = QString::fromLatin1(key.toBase64());
    sodium_memzero(key.data(), key.size());
    return text;
}

bool isSealed(const QString& stored) {
    return stored.startsWith(sealedMark);
}

QString seal(const QString& secret, const QString& key, const QString& purpose) {
    startSodium();
    const std::optional<QByteArray> keyed = keyBytes(key);
    if (!keyed) throw Error("La clau per segellar les contrasenyes (sealing_key) de l'arxiu d'àlies no és vàlida.");
    QByteArray plain = secret.toUtf8();
    if (plain.size() > largestSealedSecret)
        throw Error(QString("La contrasenya és massa llarga: com a molt pot tenir %1 caràcters sense accents.")
                        .arg(largestSealedSecret));
    const size_t length = plain.size();
    plain.resize(qsizetype(length + paddingBlock));
    size_t padded = 0;
    sodium_pad(&padded, reinterpret_cast<unsigned char*>(plain.data()), length, paddingBlock, plain.size());
    const QByteArray context = purpose.toUtf8();

    QByteArray sealed(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES + qsizetype(padded) +
                          crypto_aead_xchacha20poly1305_ietf_ABYTES,
                      Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(nonce, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
    unsigned long long written = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        nonce + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, &written,
        reinterpret_cast<const unsigned char*>(plain.constData()), padded,
        reinterpret_cast<const unsigned char*>(context.constData()), context.size(), nullptr, nonce,
        reinterpret_cast<const unsigned char*>(keyed->constData()));
    sodium_memzero(plain.data(), plain.size());
    return sealedMark + QString::fromLatin1(sealed.toBase64());
}

std::optional<QString> unseal(const QString& sealed, const QString& key, const QString& purpose) {
    startSodium();
    const std::optional<QByteArray> keyed = keyBytes(key);
    if (!keyed || !isSealed(sealed)) return {};
    const QByteArray bytes = QByteArray::fromBase64(sealed.mid(sealedMark.size()).toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    constexpr qsizetype overhead = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES +
                                   crypto_aead_xchacha20poly1305_ietf_ABYTES;
    if (bytes.size() < overhead + qsizetype(paddingBlock)) return {};
    const auto* nonce = reinterpret_cast<const unsigned char*>(bytes.constData());
    const QByteArray context = purpose.toUtf8();
    QByteArray plain(bytes.size() - overhead, Qt::Uninitialized);
    unsigned long long length = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(plain.data()), &length, nullptr,
            nonce + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES,
            bytes.size() - crypto_aead_xchacha20poly1305_ietf_NPUBBYTES,
            reinterpret_cast<const unsigned char*>(context.constData()), context.size(), nonce,
            reinterpret_cast<const unsigned char*>(keyed->constData())) != 0)
        return {};
    size_t unpadded = 0;
    if (sodium_unpad(&unpadded, reinterpret_cast<const unsigned char*>(plain.constData()), length, paddingBlock) != 0)
        return {};
    const QString secret = QString::fromUtf8(plain.constData(), qsizetype(unpadded));
    sodium_memzero(plain.data(), plain.size());
    return secret;
}

}  // namespace kelpo
