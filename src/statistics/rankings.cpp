#include "statistics/rankings.h"

#include <QHash>

#include "platform/database/database.h"

namespace kelpo {
namespace {

constexpr int places = 25;

/// The rows of Prestecs.db that the kind counts in a period.
QString countedRows(RankingKind kind) {
    switch (kind) {
        case RankingKind::Consultations: return "B.dataconsulta>=:data1 AND B.dataconsulta<=:data2";
        case RankingKind::LoansOrConsultations:
            return "((B.dataconsulta>=:data1 AND B.dataconsulta<=:data2) OR "
                   "(B.datapreste>=:data1 AND B.datapreste<=:data2))";
        default: return "B.datapreste>=:data1 AND B.datapreste<=:data2";
    }
}

/// Every ranked key with its count, most counted first, and among equals by key. The rows are counted here: a
/// grouping would sort every key of the period by the dictionary, only to sort them again by their counts.
std::vector<std::pair<QString, int>> rankedKeys(RankingKind kind, QDate first, QDate last) {
    const bool readers = kind == RankingKind::Readers;
    const QString key = readers ? "dni" : "nregistre", table = readers ? "'Lectors.db'" : "'Documents.db'";
    QHash<QString, int> counts;
    for (const QString& counted : db::texts(QString("SELECT B.%1 FROM 'Prestecs.db' B WHERE %2 "
                                                    "AND EXISTS (SELECT A.%1 FROM %3 A WHERE A.%1=B.%1)")
                                                .arg(key, countedRows(kind), table),
                                            {{"data1", first}, {"data2", last}}))
        ++counts[counted];
    std::vector<std::pair<QString, int>> ranked(counts.keyValueBegin(), counts.keyValueEnd());
    std::ranges::sort(ranked, [](const auto& one, const auto& other) {
        return one.second != other.second ? one.second > other.second : one.first < other.first;
    });
    return ranked;
}

QString titleOf(RankingKind kind, const QString& key) {
    if (kind != RankingKind::Readers)
        return db::scalar("SELECT titol FROM 'Documents.db' WHERE nregistre=:key", {{"key", key}}).text();
    const db::Record reader = db::first("SELECT cognoms, nom FROM 'Lectors.db' WHERE dni=:key", {{"key", key}});
    return reader["cognoms"].text() + ", " + reader["nom"].text();
}

}  // namespace

QString moveText(int place, int earlierPlace) {
    if (earlierPlace == 0) return "(?)";
    if (earlierPlace == place) return "(=)";
    return earlierPlace > place ? QString("(+%1)").arg(earlierPlace - place)
                                : QString("(-%1)").arg(place - earlierPlace);
}

Ranking rankPeriod(RankingKind kind, QDate first, QDate last, int shift, const std::function<void(int)>& placed) {
    return db::transaction([&] {
        const auto now = rankedKeys(kind, first, last);
        QHash<QString, int> earlierPlaces;
        for (int place = 1; const auto& entry : rankedKeys(kind, first.addDays(shift), last.addDays(shift)))
            earlierPlaces.insert(entry.first, place++);

        // Rows that an interrupted run left would take the first places.
        db::execute("DELETE FROM 'Ranquing_llibres.db'");
        for (int place = 1; place <= std::min(places, int(now.size())); ++place) {
            const auto& [key, count] = now[place - 1];
            db::insert("Ranquing_llibres.db", {{"titol", titleOf(kind, key)},
                                               {"nombre", count},
                                               {"nregistre", key},
                                               {"pos_anterior", moveText(place, earlierPlaces.value(key))}});
            if (placed) placed(place);
        }
        Ranking ranking{
            db::all(kind == RankingKind::Readers
                        ? "SELECT titol, nombre, pos_anterior FROM 'Ranquing_llibres.db' ORDER BY nombre DESC"
                        : "SELECT titol, nombre, pos_anterior FROM 'Ranquing_llibres.db'"),
            int(now.size())};
        db::execute("DELETE FROM 'Ranquing_llibres.db'");
        return ranking;
    });
}

}  // namespace kelpo
