#include "schema/sealed_settings.h"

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

namespace {

/// Whether the column can hold the longest sealed text: one that an old build left narrow would cut it, and lose the
/// secret.
bool holdsSealedTexts(const db::Columns& columns, const QString& column) {
    const int at = columns.find(column);
    return at >= 0 && columns[at].size >= longestSealedText;
}

void sealClearKeywords(const QString& key) {
    if (!holdsSealedTexts(db::columnsOf("Lectors.db"), keywordColumn)) return;
    const QString clear =
        "SELECT dni, paraula_clau FROM 'Lectors.db' WHERE paraula_clau IS NOT NULL AND NOT "
        "paraula_clau LIKE " +
        db::quoted(QString(sealedMark) + '%');
    if (!db::exists(clear)) return;
    db::transaction([&] {
        for (const db::Record& reader : db::all(clear))
            db::execute("UPDATE 'Lectors.db' SET paraula_clau=:sealed WHERE dni=:dni AND paraula_clau=:clear",
                        {{"sealed", seal(reader["paraula_clau"].text(), key, keywordColumn)},
                         {"dni", reader["dni"]},
                         {"clear", reader["paraula_clau"]}});
    });
}

}  // namespace

QString storedKeyword(const QString& keyword, const QString& key) {
    if (keyword.isEmpty() || key.isEmpty() || !holdsSealedTexts(db::columnsOf("Lectors.db"), keywordColumn))
        return keyword;
    return seal(keyword, key, keywordColumn);
}

void sealClearSettings(const QString& key) {
    const db::Columns columns = db::columnsOf("Configuracio.db");
    for (const QString& column : passwordSettings) {
        if (!holdsSealedTexts(columns, column)) continue;
        const QString select = "SELECT [" + column + "] FROM 'Configuracio.db'";
        if (const QString stored = db::scalar(select).text(); stored.isEmpty() || isSealed(stored)) continue;
        db::transaction([&] {
            const QString stored = db::scalar(select).text();
            if (stored.isEmpty() || isSealed(stored)) return;
            db::execute("UPDATE 'Configuracio.db' SET [" + column + "]=:sealed",
                        {{"sealed", sealSetting(column, stored, key)}});
        });
    }
    sealClearKeywords(key);
}

db::RewrittenColumns sealedOnTheWay(const QString& key) {
    db::RewrittenColumns columns;
    for (const QString& column : passwordSettings)
        columns.push_back({"Configuracio.db", column, longestSealedText, [column, key](const db::Value& stored) {
                               const QString text = stored.text();
                               if (text.isEmpty() || isSealed(text)) return stored;
                               return db::Value(sealSetting(column, text, key));
                           }});
    columns.push_back({"Lectors.db", keywordColumn, longestSealedText, [key](const db::Value& stored) {
                           const QString text = stored.text();
                           return text.isEmpty() || isSealed(text) ? stored : db::Value(seal(text, key, keywordColumn));
                       }});
    return columns;
}

}  // namespace kelpo
