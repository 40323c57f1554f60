#pragma once

#include <QString>

namespace kelpo {

/// An Argon2id hash with its own salt and parameters, as text.
QString hashPassword(const QString& password);
bool isPasswordHash(const QString& stored);
bool matchesHash(const QString& hash, const QString& password);
/// A comparison whose duration does not tell where the texts differ.
bool sameSecret(const QString& left, const QString& right);

/// From 0 to `bound` - 1, out of the system's secure source; 0 for a bound of 0.
unsigned secureRandom(unsigned bound);

}  // namespace kelpo
