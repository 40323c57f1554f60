#include "library/settings.h"

#include "library/Unit_modul_dades.h"
#include "library/session.h"
#include "schema/sealed_settings.h"

namespace kelpo {

const db::Value& storedSetting(const QString& column) {
    return modul_dades->Query1[column];
}

void saveSettings(const db::Params& columns) {
    db::Query row{"SELECT * FROM 'Configuracio.db'"};
    row.open();
    for (const auto& [column, value] : columns) row.set(column, value);
    row.post();
    modul_dades->reloadSettings();
}

QString mailPassword() {
    const std::optional<QString> password =
        openSetting("e_correu_password", storedSetting("e_correu_password").text(), modul_dades->alias[sealingKeyLine]);
    if (!password)
        throw UnreadablePassword(
            "La contrasenya del correu electrònic no es pot llegir amb la clau d'aquest lloc de treball (" +
            sealingKeyLine + " a l'arxiu d'àlies " + modul_dades->aliasFile +
            "): la base de dades pot venir d'una altra instal·lació, o la clau pot haver canviat.\n\n"
            "Torneu a escriure la contrasenya a Configuració, Correu electrònic; però si la biblioteca té diversos "
            "llocs de treball i en algun el correu funciona, copieu-ne abans la línia " +
            sealingKeyLine + " a aquest arxiu d'àlies i torneu a obrir el programa. No s'ha enviat cap missatge.");
    return *password;
}

QString sealedSettingPassword(const QString& column, const QString& typed) {
    return sealSetting(column, typed, modul_dades->alias[sealingKeyLine]);
}

db::Value storedPreference(const QString& column) {
    return db::first("SELECT * FROM 'Personalitzacio.db' WHERE codi=:codi", {{"codi", session.codi_usuari}})[column];
}

QString inApplicationFolder(const QString& relative) {
    return session.path_aplicacio + relative;
}

}  // namespace kelpo
