#include "readers/suggestions.h"

#include <algorithm>

#include "library/records.h"

namespace kelpo {

QStringList readingThemes() {
    return db::texts("SELECT DISTINCT principal FROM 'Descriptors.db'");
}

QStringList descriptorsOf(const QString& theme) {
    return db::texts("SELECT DISTINCT detall FROM 'Descriptors.db' WHERE principal=:principal", {{"principal", theme}});
}

QStringList readingLanguages() {
    return db::texts("SELECT DISTINCT nom FROM 'Idioma.db'");
}

int rankingThreshold(const std::vector<int>& counts) {
    int threshold = counts.empty() ? 0 : std::max(0, *std::ranges::max_element(counts));
    long reaching = 1;
    while (reaching < 10 && reaching > 0 && threshold > 0) {
        --threshold;
        reaching = std::ranges::count_if(counts, [threshold](int count) { return count >= threshold; });
    }
    return threshold;
}

/// One pass counts every candidate's uses; the list then reads only those that reach the threshold, by their key.
Suggestions suggestionsFor(const ReadingWish& wish) {
    QString condition = "WHERE " + inCollection("D") +
                        " AND D.descriptors LIKE :theme "
                        "AND D.descriptors LIKE :descriptor "
                        "AND NOT EXISTS (SELECT B.nregistre FROM 'Prestecs.db' B WHERE B.nregistre=D.nregistre AND " +
                        openRow("B") + ')';
    db::Params params{{"theme", '%' + wish.theme + '%'}, {"descriptor", '%' + wish.descriptor + '%'}};
    if (!wish.language.isEmpty()) {
        condition += " AND D.idioma=:idioma";
        params.emplace_back("idioma", wish.language);
    }
    if (!wish.card.isEmpty()) {
        condition +=
            " AND NOT EXISTS (SELECT C.nregistre FROM 'Prestecs.db' C WHERE C.nregistre=D.nregistre AND C.dni=:dni)";
        params.emplace_back("dni", wish.card);
    }
    const QString uses = "(SELECT COUNT(P.nregistre) FROM 'Prestecs.db' P WHERE P.nregistre=D.nregistre)";

    // In no order: the threshold and the list's own order need none, and on the server the key's order alone would
    // cost more than the rest of the pass.
    std::vector<std::pair<QString, int>> candidates;
    db::forEachRow(
        "SELECT D.nregistre, " + uses + " AS nombre FROM 'Documents.db' D " + condition, params,
        [&](const db::Record& row) { candidates.emplace_back(row["nregistre"].text(), row["nombre"].integer()); });
    std::vector<int> counts;
    for (const auto& [number, count] : candidates) counts.push_back(count);
    const int threshold = rankingThreshold(counts);
    QStringList kept;
    for (const auto& [number, count] : candidates)
        if (count >= threshold) kept << db::quoted(number);
    return {{"SELECT " + uses + " AS nombre, D.nregistre, D.titol, D.signatura, D.autor FROM 'Documents.db' D",
             kept.isEmpty() ? "WHERE false" : "WHERE D.nregistre IN (" + kept.join(',') + ')',
             "ORDER BY nombre DESC, D.nregistre"}};
}

db::Record suggestedDocument(const db::Value& number) {
    return db::first("SELECT titol, autor, signatura, nregistre FROM 'Documents.db' WHERE nregistre=:nregistre",
                     {{"nregistre", number}});
}

}  // namespace kelpo
