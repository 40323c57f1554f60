#pragma once

#include "reports/letters/merge.h"

/// The notices that have a letter and an e-mail template in each category, and of which a copy is kept.
namespace kelpo {

struct CategoryTemplate {
    const char* column;      ///< Of Categories.db.
    const char* unreadable;  ///< What the user is told when its file cannot be read.
};

struct NoticeKind {
    const char* purpose;  ///< As Duplicats.db names it.
    CategoryTemplate letter, mail;
};

namespace notices {

inline constexpr NoticeKind overdueReminder{
    "Reclamació de préstecs",
    {"doc_retorn_de_prestecs", "No es troba l'arxiu de Retorn de préstecs.rtf' o està bloquejat per un altre usuari"},
    {"e_doc_retorn_de_prestecs",
     "No es troba l'arxiu de E-Retorn_de_préstecs.rtf' o està bloquejat per un altre usuari"}};
inline constexpr NoticeKind expiringCard{
    "Avis de carnet caducat",
    {"doc_avis_carnet_caducat",
     "No es troba l'arxiu de Avis de carnet caducat.rtf' o està bloquejat per un altre usuari"},
    {"e_doc_avis_carnet_caducat",
     "No es troba l'arxiu de E-avis de carnet caducat.rtf' o està bloquejat per un altre usuari"}};
inline constexpr NoticeKind categoryChange{
    "Canvi de categoria",
    {"doc_canvi_de_categoria", "No es troba l'arxiu de Canvi de categoria.rtf' o està bloquejat per un altre usuari"},
    {"e_doc_canvi_de_categoria",
     "No es troba l'arxiu de E-Canvi_de_categoria.rtf' o està bloquejat per un altre usuari"}};
inline constexpr NoticeKind birthday{
    "Felicitació d'aniversari",
    {"doc_felicitacio", "No es troba l'arxiu de felicitacio.rtf' o està bloquejat per un altre usuari"},
    {"e_doc_felicitacio", "No es troba l'arxiu de E-felicitacio.rtf' o està bloquejat per un altre usuari"}};

}  // namespace notices

/// Merges the template at a path under the application folder. When it cannot be read, shows the message and gives
/// null, so that no other reader's text can take its place.
RichText mergeOrTell(const QString& relativePath, const MergeValues& values, const QString& unreadable);

/// One reader's notice in both forms. A form whose template could not be read is null, and must not be used.
struct Notice {
    /// `reader` is a row of `readerWithCategory`.
    Notice(const NoticeKind& kind, const db::Record& reader, const MergeValues& letterValues,
           const MergeValues& mailValues);

    const NoticeKind& kind;
    QString dni;
    RichText letter, mail;
};

/// Keeps a copy of both forms. `channel` is how it goes out: "Carta" or "e-Mail".
void DesarDuplicat(const Notice& notice, const QString& channel);

}  // namespace kelpo
