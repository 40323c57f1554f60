#include "readers/keyword_letter.h"

#include "platform/system/clock.h"
#include "reports/letters/letter.h"
#include "reports/letters/notices.h"
#include "shell/settings.h"

namespace kelpo {
namespace {

int loansDueAReminder(const QString& card) {
    return db::scalar(
               "SELECT COUNT(*) FROM 'Documents.db' A, 'Prestecs.db' B, 'Configuracio.db' C "
               "WHERE B.dni=:dni AND B.nregistre=A.nregistre AND B.retornat='No' AND B.avismoros=false "
               "AND B.datapreste IS NOT NULL AND CAST(B.n_avis AS INTEGER)<C.n_cartes_reclamacio "
               "AND ((B.n_avis='0' AND B.dataretorn+C.primera_carta_reclamacio<:data) "
               "  OR (B.n_avis>'0' AND B.data_darrer_avis+C.segones_cartes_reclamacio<:data))",
               {{"dni", card}, {"data", today()}})
        .integer();
}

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
    values[Tag::totaldocs] = QString::number(loansDueAReminder(reader["dni"].text()));
    const RichText letter = mergeOrTell("\\Documents\\Catala\\Paraula_clau.rtf", values,
                                        "No es troba l'arxiu 'Paraula_clau.rtf' o està bloquejat per un altre usuari");
    const QTextDocument blank;
    printLetter("Kèlpo Paraula clau", letter ? *letter : blank, preferences::pre_avis_caducat());
}

}  // namespace kelpo
