#include "upgrade/today_schema.h"

#include "platform/database/database.h"
#include "platform/system/secrets.h"
#include "schema/schema.h"
#include "schema/sealed_settings.h"

namespace kelpo {
namespace {

std::optional<db::Columns> storedColumns(const QString& table) {
    try {
        return db::columnsOf(table);
    } catch (const db::Error&) {
        return {};
    }
}

bool sameColumns(const db::Columns& stored, const db::Columns& wanted) {
    if (stored.size() != wanted.size()) return false;
    for (int i = 0; i < stored.size(); ++i) {
        const db::ColumnDef &have = stored[i], &want = wanted[i];
        if (have.name.compare(want.name, Qt::CaseInsensitive) != 0 || have.type != want.type ||
            have.size != want.size || have.automatic != want.automatic)
            return false;
    }
    return true;
}

bool sameNames(const db::Columns& stored, const db::Columns& wanted) {
    if (stored.size() != wanted.size()) return false;
    return std::ranges::all_of(stored, [&](const db::ColumnDef& each) { return wanted.find(each.name) >= 0; });
}

/// The table through a copy of its rows, since a column cannot change its type in place.
void remake(const TableDefinition& table) {
    QStringList names;
    for (const auto& [name, type] : table.columns) names << db::bracketedName(name);
    const QString list = names.join(", ");
    TableDefinition holder = table;
    holder.name = "Actualitzacio_temporal.db";
    holder.key.clear();
    db::transaction([&] {
        createTable(holder);
        db::execute("INSERT INTO '" + holder.name + "' (" + list + ") SELECT " + list + " FROM " +
                    db::quoted(table.name));
        db::execute("DROP TABLE " + db::quoted(table.name));
        createTable(table);
        db::execute("INSERT INTO " + db::quoted(table.name) + " (" + list + ") SELECT " + list + " FROM '" +
                    holder.name + "'");
        db::execute("DROP TABLE '" + holder.name + "'");
    });
}

/// The old builds kept a password's characters at the even places among fillers; today it is a hash.
void hashOldPasswords() {
    db::transaction([] {
        for (const db::Record& user :
             db::all("SELECT codi, password2 FROM 'Seguretat.db' WHERE password2 IS NOT NULL")) {
            const QString stored = user["password2"].text();
            if (isPasswordHash(stored)) continue;
            QString password;
            for (qsizetype position = 1; position < stored.size(); position += 2) password += stored[position];
            db::execute("UPDATE 'Seguretat.db' SET password2=:hash WHERE codi=:codi",
                        {{"hash", hashPassword(password)}, {"codi", user["codi"]}});
        }
    });
}

}  // namespace

SchemaChanges bringToTodaysSchema(const QString& sealingKey) {
    SchemaChanges changes;
    QStringList& unchanged = changes.unchanged;
    for (const TableDefinition& table : schema()) {
        try {
            const std::optional<db::Columns> stored = storedColumns(table.name);
            if (!stored) {
                createTable(table);
                continue;
            }
            // What the engine makes of today's definition, to compare like with like.
            TableDefinition probe = table;
            probe.name = "Actualitzacio_model.db";
            db::Columns wanted;
            db::transaction([&] {
                createTable(probe);
                wanted = db::columnsOf(probe.name);
                db::execute("DROP TABLE '" + probe.name + "'");
            });
            if (sameColumns(*stored, wanted)) continue;
            if (!sameNames(*stored, wanted)) {
                unchanged << table.name;
                continue;
            }
            remake(table);
            changes.remade << table.name;
        } catch (const std::exception&) {
            unchanged << table.name;
        }
    }
    try {
        hashOldPasswords();
    } catch (const std::exception&) {
        unchanged << "Seguretat.db";
    }
    try {
        if (!sealingKey.isEmpty()) sealClearSettings(sealingKey);
    } catch (const std::exception&) {
        if (!unchanged.contains("Configuracio.db")) unchanged << "Configuracio.db";
    }
    return changes;
}

}  // namespace kelpo
