#include "reports/listings/listings.h"

#include "library/records.h"
#include "platform/forms/dialogs.h"
#include "platform/system/clock.h"
#include "reports/late_loans.h"
#include "reports/output.h"
#include "schema/schema.h"

namespace kelpo {
namespace {

constexpr int newestCount = 20;
constexpr double rowHeight = 8.5_mm, notesIndent = 8_mm;

const QString notAnonymous = " AND NOT dni='" + anonymousReader + "'";

Report readersWithExpiry(const QString& title, db::Records rows, const QString& caption, const QString& column) {
    Report report{title, std::move(rows)};
    report.columns({{"DNI:", "dni", 24_mm},
                    {"", "dni", 48_mm, Barcode},
                    {"Nom del lector:", "nnom"},
                    {caption, column, 36_mm, RightAligned}});
    return report;
}

/// A line with the card, its barcode and the name, and under it the reader's notes across the page.
Report readersWithNotes(const QString& title, db::Records rows) {
    Report report{title, std::move(rows)};
    report.columns({{"DNI:", "dni", 24_mm}, {"", "dni", 48_mm, Barcode}, {"Nom del lector:", "nnom"}}, rowHeight);
    // The notes are flowed first, so that the line's rule falls under them.
    report.detail = {rowHeight,
                     [line = report.detail](Canvas& canvas, const At& at) {
                         if (!at["notes"].isBlank())
                             canvas.flow(notesIndent, rowHeight, canvas.width() - notesIndent, at["notes"].text(),
                                         {8.5, 0, ink::grey});
                         line.draw(canvas, at);
                     },
                     true};
    return report;
}

/// One block a reader: card and barcode, name, notes and notices.
Report readersNotes(const QString& title, db::Records rows) {
    Report report{title, std::move(rows)};
    constexpr double captionWidth = 16_mm, lineHeight = 5_mm;
    report.detail = {26_mm,
                     [](Canvas& canvas, const At& at) {
                         const double width = canvas.width() - captionWidth;
                         canvas.text({0, 1, captionWidth, lineHeight}, "DNI:", {9, Bold});
                         canvas.text({captionWidth, 1, 40_mm, lineHeight}, at["dni"].text());
                         canvas.barcode({canvas.width() - 50_mm, 0.5, 50_mm, 7.5_mm}, at["dni"].text(), RightAligned);
                         canvas.text({0, 8.5, captionWidth, lineHeight}, "Nom:", {9, Bold});
                         canvas.text({captionWidth, 8.5, width, lineHeight}, at["nnom"].text(), {9, Bold});
                         double y = 14.5;
                         for (const auto& [caption, column] : {std::pair{"Notes:", "notes"}, {"Avisos:", "avisos"}}) {
                             canvas.text({0, y, captionWidth, lineHeight}, caption, {9, Bold});
                             y = std::max(y + lineHeight, canvas.flow(captionWidth, y + 0.6, width, at[column].text()));
                         }
                         if (at.first > 0) canvas.rule(0, ink::grey, 0.3);
                     },
                     true};
    return report;
}

Report loansInProgress(const QString& title, db::Records rows) {
    Report report{title, std::move(rows)};
    report.columns({{"Nº Registre:", "nregistre", 24_mm},
                    {"Títol:", "titol"},
                    {"DNI:", "dni", 24_mm},
                    {"Nom del lector:", "nnom", 52_mm},
                    {"Fins el dia:", "dataretorn", 22_mm, RightAligned}});
    return report;
}

Report documentsUnderReview(const QString& title, db::Records rows) {
    Report report{title, std::move(rows)};
    report.columns({{"Nº Registre:", "nregistre", 24_mm},
                    {"Títol:", "titol"},
                    {"Signatura:", "signatura", 36_mm},
                    {"", "nregistre", 48_mm, Barcode | RightAligned}});
    return report;
}

Report overdueLoans(const QString& title, db::Records rows) {
    return lateLoansByReader(title, rows, {"N Registre:", "Signatura:", "Des del dia:", "Titol:"});
}

/// Title and author beside the shelf mark, and under them where and when it was published.
Report newest(const QString& title, db::Records rows) {
    Report report{title, std::move(rows)};
    constexpr double markWidth = 40_mm, line = 4.6_mm;
    const auto draw = [](Canvas& canvas, const std::array<QString, 4>& texts, double points, int author = 0) {
        const double width = canvas.width() - markWidth - 2;
        canvas.text({0, 0.8, width * 0.6, line}, texts[0], {points, Bold});
        canvas.text({width * 0.6 + 2, 0.8, width * 0.4 - 2, line}, texts[1], {points, author});
        canvas.text({canvas.width() - markWidth, 0.8, markWidth, line}, texts[2], {points, Bold | RightAligned});
        canvas.text({0, 0.8 + line, canvas.width(), line}, texts[3], {points - 0.5, Italic, ink::grey});
    };
    report.columnHeader = {
        11, [draw](Canvas& canvas, const At&) {
            canvas.fill({0, 0.5, canvas.width(), 10}, ink::tint);
            draw(canvas,
                 {"Títol:", "Autor:", "Signatura", "Editorial;  Col·lecció Nºcol·lecció;  Ciutat edició Any edició"},
                 8.5, Bold);
        }};
    report.detail = {10.5, [draw](Canvas& canvas, const At& at) {
                         const QString ref1 = at["editorial"].text() + "; " + at["colleccio"].text() + ' ' +
                                              at["ncolleccio"].text() + "; " + at["ciutat"].text() + ' ' +
                                              at["anys"].text();
                         draw(canvas, {at["titol"].text(), at["autor"].text(), at["signatura"].text(), ref1}, 9);
                         canvas.rule(10.4, ink::rule, 0.1);
                     }};
    return report;
}

}  // namespace

namespace listings {

const Listing Tform_llistat_prestecs{"Llistat de docs. en préstec",
                                     "SELECT A.dataretorn, B.titol, A.dni, A.nregistre, (C.cognoms+', '+C.nom) AS nnom "
                                     "FROM 'Prestecs.db' A, 'Documents.db' B, 'Lectors.db' C "
                                     "WHERE " +
                                         runningLoan() +
                                         " AND B.nregistre=A.nregistre AND C.dni=A.dni AND A.avismoros=false "
                                         "ORDER BY A.dataretorn, A.nregistre",
                                     "No hi ha documents en préstec",
                                     preferences::pre_en_prestec,
                                     "Total documents en préstec: ",
                                     loansInProgress};

const Listing Tform_llistat_revisio{
    "Documents en revisió",
    "SELECT nregistre, titol, signatura, revisio FROM 'Documents.db' WHERE revisio=true",
    "No hi ha documents en revisió",
    preferences::pre_en_revisio,
    "Total documents en revisió: ",
    documentsUnderReview};

const Listing Tform_llistat_deshabilitats{
    "Llistat lectors deshabilitats",
    "SELECT dni, (cognoms+', '+nom) AS nnom, notes FROM 'Lectors.db' WHERE deshabilit=true" + notAnonymous,
    "No hi ha lectors deshabilitats",
    preferences::pre_deshabilitats,
    "Total lectors deshabilitats: ",
    readersWithNotes,
    true};

const Listing Tform_llistat_sancionats{
    "Llistat lectors sancionats",
    "SELECT dni, (cognoms+', '+nom) AS nnom, datasancio FROM 'Lectors.db' WHERE datasancio>:data" + notAnonymous +
        " ORDER BY cognoms, nom",
    "No s'han trobat lectors sancionats",
    preferences::pre_sancionats,
    "Total lectors sancionats: ",
    [](const QString& title, db::Records rows) {
        return readersWithExpiry(title, std::move(rows), "Sanscionat fins:", "datasancio");
    }};

const Listing Tform_llistat_caducats{
    "Llistat lectors caducats",
    "SELECT dni, (cognoms+', '+nom) AS nnom, datarenova FROM 'Lectors.db' WHERE datarenova<:data" + notAnonymous +
        " ORDER BY datarenova, nnom",
    "No hi ha lectors amb el CARNET CADUCAT",
    preferences::pre_caducats,
    "Total lectors caducats: ",
    [](const QString& title, db::Records rows) {
        return readersWithExpiry(title, std::move(rows), "Caducat des del dia:", "datarenova");
    }};

const Listing Tform_llistat_especials{
    "Llistat lectors amb categoria",
    "SELECT dni, (cognoms+', '+nom) AS nnom, notes FROM 'Lectors.db' WHERE categoria=:categoria" + notAnonymous,
    "No s'han trobat lectors amb la categoria sel·lecionada",
    preferences::pre_especials,
    "Total lectors: ",
    readersWithNotes,
    true};

const Listing Tform_llistat_notes_i_avisos{"Llistat de notes i avisos dels lectors",
                                           "SELECT dni, (cognoms+', '+nom) AS nnom, notes, avisos FROM 'Lectors.db' "
                                           "WHERE (NOT notes IS NULL OR NOT avisos IS NULL)" +
                                               notAnonymous,
                                           "No s'han trobat lectors amb notes o avisos",
                                           preferences::pre_notesiavisos,
                                           {},
                                           readersNotes,
                                           true};

const Listing Tform_llistat_retards{"Llistat docs. no retornats",
                                    "SELECT A.dataretorn, B.titol, C.dni, A.nregistre, C.cognoms, C.nom, B.signatura "
                                    "FROM 'Prestecs.db' A, 'Documents.db' B, 'Lectors.db' C "
                                    "WHERE A.dataretorn<:data AND " +
                                        runningLoan() +
                                        " AND B.nregistre=A.nregistre AND C.dni=A.dni "
                                        "AND A.avismoros=false ORDER BY C.dni, A.nregistre",
                                    "No i ha retards en les devolucions",
                                    preferences::pre_retards,
                                    "Total documents: ",
                                    overdueLoans};

}  // namespace listings

void printListing(const Listing& listing, db::Params params) {
    if (listing.select.contains(":data") &&
        std::ranges::none_of(params, [](const auto& param) { return param.first == "data"; }))
        params.emplace_back("data", today());
    // By name and, among equal names, by card, as `ORDER BY nnom` would give them.
    db::Records rows = listing.byName ? db::allInDictionaryOrder(listing.select, params, {"nnom", "dni"})
                                      : db::all(listing.select, params);
    if (rows.empty() && !listing.nothingFound.isEmpty()) return inform(listing.nothingFound);
    Report report = listing.layout(listing.title, std::move(rows));
    if (!listing.totalPrefix.isEmpty()) report.total(listing.totalPrefix);
    previewOrPrint(report, listing.previews);
}

void LlistarCaducats(QDate day) {
    printListing(listings::Tform_llistat_caducats, {{"data", day}});
}

void listReadersOfCategory(const QString& category) {
    Listing listing = listings::Tform_llistat_especials;
    listing.title += ' ' + category;
    listing.totalPrefix = "Total lectors " + category + ": ";
    printListing(listing, {{"categoria", category}});
}

db::Records newestDocuments(const QString& shelfMarkStart) {
    // The index on the day of registration gives the newest at once, however large the catalogue.
    return db::all(
        "SELECT nregistre, dataalta, titol, sub_titol, autor, editorial, colleccio, anys, ncolleccio, "
        "signatura, ciutat, idioma, suport FROM 'Documents.db'" +
            QString(shelfMarkStart.isEmpty() ? "" : " WHERE signatura LIKE :start") +
            " ORDER BY dataalta DESC LIMIT :count",
        {{"start", shelfMarkStart + '%'}, {"count", newestCount}});
}

void Tform_llistat_novetats::print() const {
    Report report = newest("Darreres novetats", documents);
    previewOrPrint(report, preferences::pre_novetats);
}

QString newestDocumentsText(const db::Records& documents) {
    static const std::pair<const char*, const char*> lines[] = {
        {"Títol: ", "titol"},          {"Subtítol: ", "sub_titol"},      {"Autor: ", "autor"},
        {"Ciutat: ", "ciutat"},        {"Editorial: ", "editorial"},     {"Any: ", "anys"},
        {"Col·lecció: ", "colleccio"}, {"N Col·lecció: ", "ncolleccio"}, {"Signatura: ", "signatura"},
        {"Idioma: ", "idioma"},        {"NRegistre: ", "nregistre"},     {"Suport: ", "suport"},
    };
    QString text;
    for (const db::Record& document : documents) {
        for (const auto& [label, column] : lines) text += label + document[column].text() + "\r\n";
        text += "\r\n";
    }
    return text;
}

}  // namespace kelpo
