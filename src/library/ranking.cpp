#include "library/ranking.h"

#include "library/Unit_modul_dades.h"
#include "library/settings.h"
#include "platform/system/clock.h"

namespace kelpo {
namespace {

/// Loans are always dated today, so the counts of earlier days are kept and only today's are read again. Earlier days
/// change only by deleting or renumbering, which two cheap counts give away.
class Ranking {
public:
    Ranking(QString table, QString key, QString noun)
        : table_(std::move(table)), key_(std::move(key)), noun_(std::move(noun)) {}

    RankingPlace placeOf(const QString& number) {
        update(number);
        const int loans = loans_.value(number);
        RankingPlace place{.total = int(loans_.size())};
        if (loans == 0) return place;
        place.position = 1;
        for (const auto& [other, theirs] : std::as_const(loans_).asKeyValueRange())
            place.position += theirs > loans || (theirs == loans && other < number);
        place.text = QString("Posició en el ranquing de %1: %2 de %3").arg(noun_).arg(place.position).arg(place.total);
        return place;
    }

private:
    using Counts = QHash<QString, int>;

    struct Period {
        QDate from, until;  ///< `until` is the first day outside it.
        bool operator==(const Period&) const = default;
    };

    void update(const QString& number) {
        const Period past{today().addDays(-settings::ranquings()), today()};
        const qint64 revision = db::revision("Prestecs.db") + db::revision(table_);
        const bool sameStart = database_ && database_ == modul_dades && past == past_;
        const bool keepsPast = sameStart && (revision == revision_ || rowsIn(past) == pastRows_) &&
                               loansOf(number, past) == loans_.value(number) - todays_.value(number);
        if (keepsPast && revision == revision_) return;

        database_ = nullptr;  // Until all is read: an error on the way leaves nothing to trust.
        if (!keepsPast) {
            pastRows_ = rowsIn(past);
            loans_ = countsIn(past);
            todays_.clear();
        }
        add(todays_, -1);
        todays_ = countsIn({past.until, QDate(9999, 12, 31)});
        add(todays_, +1);
        database_ = modul_dades;
        past_ = past;
        revision_ = revision;
    }

    void add(const Counts& counts, int sign) {
        for (const auto& [number, loans] : counts.asKeyValueRange())
            if ((loans_[number] += sign * loans) == 0) loans_.remove(number);
    }

    static int rowsIn(Period period) {
        return db::count("SELECT COUNT(*) FROM 'Prestecs.db' WHERE datapreste>=:start AND datapreste<:until",
                         {{"start", period.from}, {"until", period.until}});
    }

    int loansOf(const QString& number, Period period) const {
        return db::count(QString("SELECT COUNT(*) FROM %1 A, 'Prestecs.db' B WHERE A.%2=:number AND B.%2=:number "
                                 "AND B.datapreste>=:start AND B.datapreste<:until")
                             .arg(db::quoted(table_), key_),
                         {{"number", number}, {"start", period.from}, {"until", period.until}});
    }

    Counts countsIn(Period period) const {
        Counts counts;
        for (const QString& number :
             db::texts(QString("SELECT B.%2 FROM 'Prestecs.db' B WHERE B.datapreste>=:start AND B.datapreste<:until "
                               "AND EXISTS (SELECT A.%2 FROM %1 A WHERE A.%2=B.%2)")
                           .arg(db::quoted(table_), key_),
                       {{"start", period.from}, {"until", period.until}}))
            ++counts[number];
        return counts;
    }

    const QString table_, key_, noun_;
    QPointer<Tmodul_dades> database_;
    Period past_;
    qint64 revision_ = 0;
    int pastRows_ = 0;
    Counts loans_, todays_;  ///< `loans_` includes today's.
};

}  // namespace

RankingPlace PosicioRanquingLector(const QString& card) {
    static Ranking readers("Lectors.db", "dni", "lectors");
    return readers.placeOf(card);
}

RankingPlace PosicioRanquingDocument(const QString& registerNumber) {
    static Ranking documents("Documents.db", "nregistre", "documents");
    return documents.placeOf(registerNumber);
}

}  // namespace kelpo
