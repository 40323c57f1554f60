#include "library/passwords.h"

#include "library/Unit_modul_dades.h"
#include "platform/database/database.h"
#include "platform/system/secrets.h"

namespace kelpo {

QString DesarClau(const QString& password) {
    return hashPassword(password);
}

QString LlegirClau(const QString& stored) {
    QString password;
    for (qsizetype position = 1; position < stored.size(); position += 2) password += stored[position];
    return password;
}

bool authenticate(const QString& code, const QString& password) {
    const db::Record user = db::first("SELECT password2 FROM 'Seguretat.db' WHERE codi=:codi", {{"codi", code}});
    const QString stored = user["password2"].text();
    if (isPasswordHash(stored)) return matchesHash(stored, password);
    if (!user || !sameSecret(LlegirClau(stored), password)) return false;
    db::execute("UPDATE 'Seguretat.db' SET password2=:hash WHERE codi=:codi",
                {{"hash", DesarClau(password)}, {"codi", code}});
    return true;
}

bool isMasterLogin(const QString& code, const QString& password) {
    const Alias& alias = modul_dades->alias;
    return !code.isEmpty() && !password.isEmpty() && code == alias["master_code"] &&
           sameSecret(password, alias["master_password"]);
}

}  // namespace kelpo
