#include "upgrade/sealed_settings.h"

#include "platform/database/database.h"
#include "platform/system/alias.h"
#include "platform/system/secrets.h"

namespace kelpo {

void giveSealingKey(Alias& alias, const QString& file) {
    if (!alias[sealingKeyLine].isEmpty()) return;
    Alias keyed = alias;
    keyed.set(sealingKeyLine, newSealingKey());
    keyed.replace(file);
    alias = keyed;
}

QString sealSetting(const QString& column, const QString& password, const QString& key) {
    if (password.isEmpty()) return {};
    if (key.isEmpty())
        throw Error("L'arxiu d'àlies no té la clau per desar contrasenyes (" + sealingKeyLine +
                    "), i sense ella no se'n pot desar cap.");
    return seal(password, key, column);
}

std::optional<QString> openSetting(const QString& column, const QString& stored, const QString& key) {
    if (!isSealed(stored)) return stored;
    return unseal(stored, key, column);
}

void sealClearSettings(const QString& key) {
    const db::Columns columns = db::columnsOf("Configuracio.db");
    for (const QString& column : passwordSettings) {
        // A column that an old build left narrow would cut the sealed text, and lose the password.
        if (const int at = columns.find(column); at < 0 || columns[at].size < longestSealedText) continue;
        const QString select = "SELECT [" + column + "] FROM 'Configuracio.db'";
        if (const QString stored = db::scalar(select).text(); stored.isEmpty() || isSealed(stored)) continue;
        db::transaction([&] {
            const QString stored = db::scalar(select).text();
            if (stored.isEmpty() || isSealed(stored)) return;
            db::execute("UPDATE 'Configuracio.db' SET [" + column + "]=:sealed",
                        {{"sealed", sealSetting(column, stored, key)}});
        });
    }
}

db::RewrittenColumns sealedOnTheWay(const QString& key) {
    db::RewrittenColumns columns;
    for (const QString& column : passwordSettings)
        columns.push_back({"Configuracio.db", column, longestSealedText, [column, key](const db::Value& stored) {
                               const QString text = stored.text();
                               if (text.isEmpty() || isSealed(text)) return stored;
                               return db::Value(sealSetting(column, text, key));
                           }});
    return columns;
}

}  // namespace kelpo
