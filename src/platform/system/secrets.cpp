#include "platform/system/secrets.h"

#include <sodium.h>

#include "platform/base/error.h"

namespace kelpo {
namespace {

void startSodium() {
    if (sodium_init() < 0) throw Error("No es pot iniciar la biblioteca criptogràfica.");
}

/// Padded to whole blocks, so that the sealed text tells little of the secret's length.
constexpr size_t paddingBlock = 16;

constexpr qsizetype nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES,
                    tagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;

unsigned char* bytesOf(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const unsigned char* bytesOf(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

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

int NombreAleatori(int n) {
    return int(secureRandom(unsigned(n)));
}

QString newPassword(int length) {
    // No 0 and O, no 1, I and l.
    static const QString characters = "23456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
    QString password;
    while (password.size() < length) password += characters[secureRandom(unsigned(characters.size()))];
    return password;
}

QString newSealingKey() {
    startSodium();
    QByteArray key(crypto_aead_xchacha20poly1305_ietf_KEYBYTES, Qt::Uninitialized);
    crypto_aead_xchacha20poly1305_ietf_keygen(bytesOf(key));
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
    sodium_pad(&padded, bytesOf(plain), length, paddingBlock, plain.size());

    // The nonce, then the cipher text with its tag.
    QByteArray sealed(nonceSize + qsizetype(padded) + tagSize, Qt::Uninitialized);
    unsigned char* nonce = bytesOf(sealed);
    randombytes_buf(nonce, nonceSize);
    const QByteArray context = purpose.toUtf8();
    unsigned long long written = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + nonceSize, &written, bytesOf(plain), padded, bytesOf(context),
                                               context.size(), nullptr, nonce, bytesOf(*keyed));
    sodium_memzero(plain.data(), plain.size());
    return sealedMark + QString::fromLatin1(sealed.toBase64());
}

std::optional<QString> unseal(const QString& sealed, const QString& key, const QString& purpose) {
    startSodium();
    const std::optional<QByteArray> keyed = keyBytes(key);
    if (!keyed || !isSealed(sealed)) return {};
    const QByteArray bytes =
        QByteArray::fromBase64(sealed.mid(sealedMark.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (bytes.size() < nonceSize + tagSize + qsizetype(paddingBlock)) return {};
    const unsigned char* nonce = bytesOf(bytes);
    const QByteArray context = purpose.toUtf8();
    QByteArray plain(bytes.size() - nonceSize - tagSize, Qt::Uninitialized);
    unsigned long long length = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(bytesOf(plain), &length, nullptr, nonce + nonceSize,
                                                   bytes.size() - nonceSize, bytesOf(context), context.size(), nonce,
                                                   bytesOf(*keyed)) != 0)
        return {};
    size_t unpadded = 0;
    const bool whole = sodium_unpad(&unpadded, bytesOf(plain), length, paddingBlock) == 0;
    const QString secret = whole ? QString::fromUtf8(plain.constData(), qsizetype(unpadded)) : QString();
    sodium_memzero(plain.data(), plain.size());
    if (!whole) return {};
    return secret;
}

}  // namespace kelpo
