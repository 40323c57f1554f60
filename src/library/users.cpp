#include "library/users.h"

#include "library/Unit_modul_dades.h"

namespace kelpo {

bool isUserCodeTaken(const QString& code) {
    return code == modul_dades->alias["master_code"] ||
           db::exists("SELECT codi FROM 'Seguretat.db' WHERE codi=:codi", {{"codi", code}});
}

void addDefaultPreferences(const QString& code) {
    static const QStringList on{"signatura_automatica", "codi_barres_automatic", "limit_impresio_consultes"};
    db::Params row{{"codi", code}, {"temporitzador", 30}, {"temp_reserva", 5}};
    for (const db::ColumnDef& column : db::columnsOf("Personalitzacio.db"))
        if (column.type == db::Type::Flag) row.emplace_back(column.name, on.contains(column.name, Qt::CaseInsensitive));
    removePreferences(code);
    db::insert("Personalitzacio.db", row);
}

void removePreferences(const QString& code) {
    db::execute("DELETE FROM 'Personalitzacio.db' WHERE codi=:codi", {{"codi", code}});
}

void followUserCode(const QString& from, const QString& to) {
    removePreferences(to);
    for (const QString table : {"'Personalitzacio.db'", "'Agenda.db'"})
        db::execute("UPDATE " + table + " SET codi=:new WHERE codi=:old", {{"new", to}, {"old", from}});
}

}  // namespace kelpo
