#include "catalogue/documents.h"

#include "platform/base/text.h"
#include "platform/system/clock.h"
#include "shell/Unit_kelpo.h"
#include "shell/settings.h"

namespace kelpo {

bool documentExists(const QString& number) {
    return db::exists("SELECT nregistre FROM 'Documents.db' WHERE nregistre=:nregistre", {{"nregistre", number}});
}

QString cataloguerStamp() {
    return form_kelpo->codi_usuari + " (" + dateText(today()) + ')';
}

void addDocumentForReview(const QString& number, const QString& title, const QString& support,
                          const QString& availability) {
    bool isWhole = false;
    const int withinSeries = number.mid(3, 6).toInt(&isWhole);
    if (!isWhole) throw Error("Atenció! Aquest nº de registre no és vàlid.");
    if (documentExists(number)) throw Error("Atenció! Aquest nº de registre ja exixteix.");
    db::insert("Documents.db", {{"revisio", true},
                                {"serie", number.left(3)},
                                {"numero", withinSeries},
                                {"nregistre", number},
                                {"titol", title},
                                {"dataalta", today()},
                                {"disponibilitat", availability},
                                {"suport", support},
                                {"bibliotecari", cataloguerStamp()},
                                {"no_esporga", storedPreference(preferences::no_esporgable_automatic.column)}});
}

}  // namespace kelpo
