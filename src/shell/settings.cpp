#include "shell/settings.h"

#include "shell/Unit_kelpo.h"
#include "shell/Unit_modul_dades.h"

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

db::Value storedPreference(const QString& column) {
    return db::first("SELECT * FROM 'Personalitzacio.db' WHERE codi=:codi",
                     {{"codi", form_kelpo->codi_usuari}})[column];
}

QString inApplicationFolder(const QString& relative) {
    return form_kelpo->path_aplicacio + relative;
}

}  // namespace kelpo
