#pragma once

#include <QString>

/// The users' passwords, and the master's login.
namespace kelpo {

/// The form in which `password2` stores a password: an Argon2id hash.
QString DesarClau(const QString& password);
/// The password of a row written by older builds, which kept its characters at the even positions among fillers.
QString LlegirClau(const QString& stored);

/// Whether that user exists and has that password. A password in the old form is then stored again as a hash.
bool authenticate(const QString& code, const QString& password);
/// The master has no row: its code and password are in the alias file.
bool isMasterLogin(const QString& code, const QString& password);

}  // namespace kelpo
