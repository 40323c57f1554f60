#include "platform/system/secrets.h"

#include <sodium.h>

#include "platform/base/error.h"

namespace kelpo {
namespace {

void startSodium() {
    if (sodium_init() < 0) throw Error("No es pot iniciar la biblioteca criptogràfica.");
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

}  // namespace kelpo
