#include "catalogue/labels/label_queue.h"

#include "platform/database/data_set.h"

namespace kelpo {

void queueLabels(const QString& number, bool barcode, bool spine) {
    if (barcode || spine)
        db::insert("Etiquetes.db", {{"nregistre", number}, {"imp_nregistre", barcode}, {"imp_signatura", spine}});
}

db::Records queuedLabels() {
    return db::all(
        "SELECT A.nregistre, A.imp_nregistre, A.imp_signatura, B.nregistre AS document, B.disponibilitat, B.signatura, "
        "B.p_teixell, B.p_teixell2, B.p_teixell3 FROM 'Etiquetes.db' A LEFT JOIN 'Documents.db' B ON A.nregistre=B.nregistre");
}

/// The table has no key, so an entry is known by its values, and the oldest of its kind goes.
void unqueueLabels(const db::Records& entries) {
    db::transaction([&] {
        db::Query alike{"SELECT * FROM 'Etiquetes.db'",
                        "WHERE nregistre=:nregistre AND imp_nregistre=:barcode AND imp_signatura=:spine", "LIMIT 1"};
        for (const db::Record& entry : entries) {
            alike.open({{"nregistre", entry["nregistre"]},
                        {"barcode", entry["imp_nregistre"]},
                        {"spine", entry["imp_signatura"]}});
            alike.remove();
        }
    });
}

}  // namespace kelpo
