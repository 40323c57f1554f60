#pragma once

#include "library/settings.h"
#include "platform/printing/report.h"

/// The listings of readers, loans and documents. Most differ only in their rows and their captions, and are rows of
/// one table; each is printed on today's stationery, or not at all when it has nothing to show.
namespace kelpo {

struct Listing {
    QString title;
    /// May bind :data, which is today unless the caller gives another day.
    QString select;
    QString nothingFound;  ///< Empty for a listing that is printed even without rows.
    Preference<bool> previews;
    QString totalPrefix;  ///< Empty for none.
    Report (*layout)(const QString& title, db::Records rows);
    /// Readers whose select has no order, put in the order of `nnom` and then of `dni` by the program.
    bool byName = false;
};

namespace listings {
extern const Listing Tform_llistat_prestecs, Tform_llistat_revisio, Tform_llistat_deshabilitats,
    Tform_llistat_sancionats, Tform_llistat_caducats, Tform_llistat_especials, Tform_llistat_notes_i_avisos,
    Tform_llistat_retards;
}  // namespace listings

void printListing(const Listing& listing, db::Params params = {});

/// The readers whose card expired before that day, the longest expired first.
void LlistarCaducats(QDate day);
void listReadersOfCategory(const QString& category);

/// The twenty newest documents, newest first; with a shelf-mark beginning, only those whose mark begins so.
db::Records newestDocuments(const QString& shelfMarkStart);
/// Printed even when there is none.
struct Tform_llistat_novetats {
    db::Records documents;

    void print() const;
};
/// The same documents as labelled lines, one block each, for the library's bulletin. Each line ends in CR LF.
QString newestDocumentsText(const db::Records& documents);

}  // namespace kelpo
