#include "collection/periodicals/periodicals.h"

#include "catalogue/numbering.h"
#include "library/recurrence.h"
#include "library/settings.h"
#include "platform/base/text.h"
#include "platform/system/clock.h"

namespace kelpo {
namespace {

/// What a new issue takes from the card of the previous one.
const char* const copiedColumns[] = {"titol",      "sub_titol",   "autor",     "editorial", "anys",       "colleccio",
                                     "ncolleccio", "descriptors", "donacio",   "suport",    "idioma",     "ciutat",
                                     "pais",       "cdu",         "signatura", "p_teixell", "p_teixell2", "p_teixell3",
                                     "no_esporga", "isbn",        "serie"};

}  // namespace

std::optional<QDate> CalcularDataPrevista(const db::Record& periodical) {
    const QDate expected = periodical["data_prevista"].date();
    const int kind = periodical["programacio"].integer();
    if (!expected.isValid() || kind < 0 || kind > 2) return std::nullopt;
    std::array<bool, 12> ticked{};
    for (int month = 0; month < 12; ++month) ticked[month] = periodical["d" + QString::number(month + 1)].flag();
    const Recurrence kinds[] = {Recurrence::Daily, Recurrence::Weekly, Recurrence::Monthly};
    return nextOccurrence(kinds[kind], periodical["cada"].integer(), ticked, expected);
}

std::optional<Periodical> findPeriodical(const QString& isbn) {
    const db::Record row = db::first("SELECT * FROM 'Publicacions_periodiques.db' WHERE isbn=:isbn", {{"isbn", isbn}});
    if (!row) return std::nullopt;
    const db::Record reference = db::first("SELECT * FROM 'Documents.db' WHERE nregistre=:nregistre",
                                           {{"nregistre", row["nregistre_referencia"]}});
    if (!reference) return std::nullopt;
    return Periodical{row, reference};
}

QString checkInIssue(const QString& isbn, const QString& librarian) {
    return db::transaction([&] {
        const db::Record row =
            db::first("SELECT * FROM 'Publicacions_periodiques.db' WHERE isbn=:isbn", {{"isbn", isbn}});
        if (!row) throw Error("No s'ha trobat el ISBN que cerqueu");
        const QString former = row["nregistre_referencia"].text();
        const db::Record reference =
            db::first("SELECT * FROM 'Documents.db' WHERE nregistre=:nregistre", {{"nregistre", former}});
        if (!reference) throw Error("No s'ha trobat la fitxa de referencia: " + former);

        // Without an availability for the earlier issues, the earlier issue keeps its own.
        if (!row["disponibilitat_ant"].isBlank())
            db::execute("UPDATE 'Documents.db' SET disponibilitat=:disponibilitat WHERE nregistre=:nregistre",
                        {{"disponibilitat", row["disponibilitat_ant"]}, {"nregistre", former}});
        const QString series = reference["serie"].text();
        const int number = NumeracioAutomatica(series, settings::recuperacio_nregistre());
        const QString issue = registerNumber(series, QString::number(number));
        db::Params card{
            {"nregistre", issue}, {"numero", number},    {"disponibilitat", row["disponibilitat_act"]},
            {"revisio", true},    {"dataalta", today()}, {"bibliotecari", librarian + " (" + dateText(today()) + ")"}};
        for (const char* column : copiedColumns) card.emplace_back(column, reference[column]);
        db::insert("Documents.db", card);
        db::execute(
            "UPDATE 'Publicacions_periodiques.db' SET nregistre_referencia=:nregistre_referencia WHERE isbn=:isbn",
            {{"nregistre_referencia", issue}, {"isbn", isbn}});
        if (const std::optional<QDate> next = CalcularDataPrevista(row))
            db::execute("UPDATE 'Publicacions_periodiques.db' SET data_prevista=:data_prevista WHERE isbn=:isbn",
                        {{"data_prevista", *next}, {"isbn", isbn}});
        return issue;
    });
}

}  // namespace kelpo
