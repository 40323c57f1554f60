#include "catalogue/documents.h"

#include "catalogue/numbering.h"
#include "library/records.h"
#include "library/session.h"
#include "library/settings.h"
#include "library/supports.h"
#include "platform/base/text.h"
#include "platform/system/clock.h"

namespace kelpo {

void addDocumentForReview(const QString& number, const QString& title, const QString& support,
                          const QString& availability) {
    bool isWhole = false;
    const int withinSeries = number.mid(3, 6).toInt(&isWhole);
    if (!isWhole) throw Error(invalidRegisterNumber);
    if (isRegisterNumberTaken(number)) throw Error(takenRegisterNumber);
    db::insert("Documents.db", {{"revisio", true},
                                {"serie", number.left(3)},
                                {"numero", withinSeries},
                                {"nregistre", number},
                                {"titol", title},
                                {"dataalta", today()},
                                {"disponibilitat", availability},
                                {"suport", support},
                                {"bibliotecari", librarianStamp()},
                                {"no_esporga", storedPreference(preferences::no_esporgable_automatic.column)}});
}

SupportLayout layoutOfSupport(const QString& support) {
    SupportLayout layout;
    for (const db::Record& row :
         db::all("SELECT DISTINCT serie, modul FROM 'SuportSerie.db' WHERE suport=:suport", {{"suport", support}})) {
        if (layout.series.isEmpty()) layout.module = row["modul"].text();
        layout.series << row["serie"].text();
    }
    return layout;
}

void applyNewCardDefaults(db::DataSet& card) {
    if (preferences::suport_automatic() && definedSupports().contains(preferences::suport()))
        card.set("suport", preferences::suport());
    if (preferences::disponibilitat_automatica()) card.set("disponibilitat", preferences::disponibilitat());
    if (preferences::descriptors_automatics()) card.set("descriptors", preferences::descriptors());
    card.set("revisio", preferences::marcar_en_revisio());
    card.set("no_esporga", preferences::no_esporgable_automatic());
    card.set("dataalta", today());
    for (const char* extra : {"banda_sonora", "com_es_va_fer", "biografies", "trailer", "comentaris", "subtitolacio"})
        card.set(extra, false);
}

void pasteCard(const db::Record& copied, db::DataSet& card) {
    for (const char* column :
         {"titol",       "sub_titol", "autor",     "editorial",  "anys",           "colleccio", "ncolleccio",
          "descriptors", "notes",     "donacio",   "idioma",     "disponibilitat", "ciutat",    "pais",
          "cdu",         "signatura", "p_teixell", "p_teixell2", "p_teixell3",     "no_esporga"})
        card.set(column, copied[column]);
}

void requireRoom(const db::DataSet& card, const QString& column, const QString& text) {
    const int room = card.columns()[card.columns().indexOf(column)].size;
    if (text.size() > room) throw Error(QString("No hi cap: aquest camp admet com a màxim %1 caràcters.").arg(room));
}

void setWhole(db::DataSet& card, const QString& column, const QString& text) {
    requireRoom(card, column, text);
    card.set(column, text);
}

QString defaultSignature(const db::Record& card) {
    return card["cdu"].text() + ' ' + upperCase(card["autor"].text().left(3));
}

std::optional<SignatureCorrection> signatureCorrection(const db::Record& card) {
    if (card["signatura"].isBlank()) return SignatureCorrection{defaultSignature(card), {}};
    const SignatureCorrection expected =
        card["autor"].isBlank()
            ? SignatureCorrection{card["cdu"].text(),
                                  "La signatura no coincideix amb la cdu. Voleu corregir la signatura?"}
            : SignatureCorrection{defaultSignature(card),
                                  "La signatura no coincideix amb la cdu+l'autor. Voleu corregir la signatura?"};
    if (card["cdu"].isBlank() || card["signatura"].text() == expected.signature) return std::nullopt;
    return expected;
}

QStringList descriptorTerms(const QString& descriptors) {
    if (descriptors.isEmpty()) return {};
    QStringList terms = descriptors.split(';');
    for (qsizetype i = 1; i < terms.size(); ++i)
        if (terms[i].startsWith(' ')) terms[i].remove(0, 1);
    return terms;
}

QString withDescriptor(const QString& descriptors, const QString& principal, const QString& detail) {
    if (descriptors.isEmpty()) return principal + "; " + detail;
    return descriptors + "; " + (descriptors.contains(principal) ? detail : principal + "; " + detail);
}

void followRenumbering(const QString& from, const QString& to) {
    const db::Params numbers{{"old", from}, {"new", to}};
    db::execute("UPDATE 'Prestecs.db' SET nregistre=:new WHERE nregistre=:old", numbers);
    db::execute("UPDATE 'Reservesanulades.db' SET nregistre=:new WHERE nregistre=:old", numbers);
    db::execute("UPDATE 'Publicacions_periodiques.db' SET nregistre_referencia=:new WHERE nregistre_referencia=:old",
                numbers);
}

bool isLentOrReserved(const QString& number) {
    return db::exists("SELECT nregistre FROM 'Prestecs.db' WHERE nregistre=:nregistre AND " + openRow(),
                      {{"nregistre", number}});
}

void requireDeletable(const QString& number) {
    if (isLentOrReserved(number)) throw Error("Aquest document no es pot eliminar perque està en préstec o reservat");
}

void forgetDocument(const QString& number) {
    db::transaction([&] {
        requireDeletable(number);
        for (const char* table : {"Prestecs.db", "Reservesanulades.db"})
            db::execute("DELETE FROM " + db::quoted(table) + " WHERE nregistre=:nregistre", {{"nregistre", number}});
    });
}

void deleteDocument(const QString& number) {
    db::transaction([&] {
        forgetDocument(number);
        db::execute("DELETE FROM 'Documents.db' WHERE nregistre=:nregistre", {{"nregistre", number}});
    });
}

}  // namespace kelpo
