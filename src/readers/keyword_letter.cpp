#include "readers/keyword_letter.h"

#include "library/overdue.h"
#include "library/settings.h"
#include "reports/letters/letter.h"
#include "reports/letters/notices.h"

namespace kelpo {
namespace {

/// Like `readerWithCategory`, for a card that may not be stored yet.
db::Record withCategory(const db::Record& reader) {
    db::Params fields{{"maximvolums", db::scalar("SELECT maximvolums FROM 'Categories.db' WHERE categoria=:categoria",
                                                 {{"categoria", reader["categoria"]}})}};
    for (const db::ColumnDef& column : reader.columns()) fields.emplace_back(column.name, reader[column.name]);
    return db::Record::of(fields);
}

}  // namespace

void Tform_llistat_paraula_clau2::print() const {
    MergeValues values = readerValues(withCategory(reader));
    values[Tag::totaldocs] =
        QString::number(reader["dni"].isBlank() ? 0 : loansDueAReminder(reader["dni"].text()).size());
    const RichText letter = mergeOrTell("\\Documents\\Catala\\Paraula_clau.rtf", values,
                                        "No es troba l'arxiu 'Paraula_clau.rtf' o està bloquejat per un altre usuari");
    // Once the librarian has been told, a page without the letter would serve nobody.
    if (letter) printLetter("Kèlpo Paraula clau", *letter, preferences::pre_avis_caducat());
}

}  // namespace kelpo
