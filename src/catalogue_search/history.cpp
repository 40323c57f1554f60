#include "catalogue_search/history.h"

#include "platform/database/data_set.h"

namespace kelpo {

void addToHistory(const Search& search, int found, int total) {
    db::insert("Cerques_consultes.db", {{"text", search.text},
                                        {"cerca", search.cerca_acumulada},
                                        {"cercafons", search.cerca_fons},
                                        {"nombre", QString(" (%1 de %2)").arg(found).arg(total)}});
}

db::Record newestInHistory() {
    const db::Records rows = db::all(historyRows);
    return rows.empty() ? db::Record() : rows.back();
}

void trimHistory(int most) {
    db::transaction([most] {
        db::Query rows{historyRows};
        for (rows.open(); rows.count() > std::max(most, 0);) rows.remove();
    });
}

}  // namespace kelpo
