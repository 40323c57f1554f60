#pragma once

#include <QString>
#include <optional>

namespace kelpo {

/// An Argon2id hash with its own salt and parameters, as text.
QString hashPassword(const QString& password);
bool isPasswordHash(const QString& stored);
bool matchesHash(const QString& hash, const QString& password);
/// A comparison whose duration does not tell where the texts differ.
bool sameSecret(const QString& left, const QString& right);

/// From 0 to `bound` - 1, out of the system's secure source; 0 for a bound of 0.
unsigned secureRandom(unsigned bound);
/// From 0 to n - 1, unpredictably; 0 when n is 0.
int NombreAleatori(int n);

/// A fresh random password of `length` letters and digits, none of which can be taken for another when read.
QString newPassword(int length);

/// A fresh random key for `seal`, as the text that an alias file keeps.
QString newSealingKey();
/// How every sealed text begins.
inline const QString sealedMark = "segellat1:";
/// Whether a stored text is a sealed secret rather than one in the clear.
bool isSealed(const QString& stored);
/// The longest secret that `seal` takes, in bytes of UTF-8.
inline constexpr int largestSealedSecret = 127;
/// The length of the text that seals the longest secret.
inline constexpr int longestSealedText = 234;
/// The secret encrypted and authenticated under the key, with a random nonce, and bound to `purpose` (such as the
/// column that keeps it): a marked text of at most `longestSealedText` characters that tells of the secret only its
/// length to within 16 bytes. Throws for a longer secret or a key that is not one of `newSealingKey`.
QString seal(const QString& secret, const QString& key, const QString& purpose);
/// The secret again; none when this key did not seal it for this purpose, or the text was changed since.
std::optional<QString> unseal(const QString& sealed, const QString& key, const QString& purpose);

}  // namespace kelpo
