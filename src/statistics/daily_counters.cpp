#include "statistics/daily_counters.h"

#include <map>

#include "library/records.h"
#include "platform/base/text.h"
#include "platform/database/database.h"
#include "platform/system/clock.h"

namespace kelpo {
namespace {

/// The counters of a run of days. Each table is read in a few grouped passes, however many the days: a group of rows
/// counts during a span of days, and is noted only where that span starts and ends.
class DailyCounts {
public:
    /// The passes made: eight counts, the readers' and the documents'.
    static constexpr int passes = 10;

    /// Tells `passed` of each pass as it ends.
    DailyCounts(QDate first, QDate last, const std::function<void(int done)>& passed)
        : first_(first), last_(last), passed_(passed) {
        countMovements();
        countLoansOut();
        countReaders();
        countDocuments();
        for (auto& [name, days] : counters_) std::partial_sum(days.begin(), days.end(), days.begin());
    }

    /// Inserts the row of a day, and gives the running total of loans after it.
    int CalcularDiaEstadistic(QDate day, int total) const {
        const qint64 index = first_.daysTo(day);
        total += counters_.at("prestecs")[index];
        db::Params row{{"data", day}, {"acumulat_prestecs", total}};
        for (const auto& [name, days] : counters_) row.emplace_back(name, days[index]);
        db::insert("Estadistiques.db", row);
        return total;
    }

private:
    /// The selection gives groups of `n` rows that count from the day `inici` to the day `fi`.
    void count(const QString& counter, const QString& select) {
        open(counter);
        for (const db::Record& group : groups(select))
            add(counter, group["inici"].date(), group["fi"].date(), group["n"].integer());
        passed();
    }

    void countMovements() {
        const auto countOnTheDay = [this](const QString& counter, const QString& column, const QString& also = {}) {
            count(counter, QString("SELECT %1 AS inici, %1 AS fi, COUNT(*) AS n FROM 'Prestecs.db' "
                                   "WHERE %1 BETWEEN :first AND :last %2 GROUP BY %1")
                               .arg(column, also));
        };
        countOnTheDay("consultes", "dataconsulta");
        countOnTheDay("reserves", "datareserv");
        countOnTheDay("prestecs", "datapreste");
        // Naming the states lets the index of `retornat` and `d_retornat` serve; a blank one takes a pass of its own.
        countOnTheDay("devolucions", "d_retornat", "AND " + openOrReturned() + " AND datapreste IS NOT NULL");
        countOnTheDay("devolucions", "d_retornat", "AND " + blankState() + " AND datapreste IS NOT NULL");
    }

    void countLoansOut() {
        // A loan is out until its due date, but no longer on the day of its return.
        count("en_prestec",
              "SELECT datapreste AS inici, "
              "  CASE WHEN " +
                  returnedRow() +
                  " AND d_retornat<=dataretorn THEN d_retornat-1 ELSE dataretorn END AS fi, "
                  "  COUNT(*) AS n "
                  "FROM 'Prestecs.db' "
                  "WHERE dataretorn>=:first AND (" +
                  openRow() + " OR (" + returnedRow() +
                  " AND d_retornat>:first)) "
                  "GROUP BY inici, fi");
        count("no_retornats",
              "SELECT dataretorn+1 AS inici, :last AS fi, COUNT(*) AS n FROM 'Prestecs.db' "
              "WHERE " +
                  openRow() + " AND avismoros=false GROUP BY inici");
        count("morosos",
              "SELECT A.data_darrer_avis+B.passar_a_moros AS inici, :last AS fi, COUNT(*) AS n "
              "FROM 'Prestecs.db' A, 'Configuracio.db' B WHERE " +
                  openRow("A") + " AND A.avismoros=true GROUP BY inici");
    }

    /// Those registered before the first day count on every day, and are read as one sum.
    void countReaders() {
        open("lectors_registrats");
        open("lectors_nous");
        add("lectors_registrats", first_, last_,
            db::count("SELECT COUNT(*) FROM 'Lectors.db' WHERE dataalta<:first", {{"first", first_}}));
        for (const db::Record& group :
             groups("SELECT dataalta, COUNT(*) AS n FROM 'Lectors.db' WHERE dataalta>=:first GROUP BY dataalta")) {
            const QDate day = group["dataalta"].date();
            add("lectors_registrats", day, last_, group["n"].integer());
            add("lectors_nous", day, day, group["n"].integer());
        }
        passed();
    }

    /// As the readers; both passes read only the index of `dataalta` and `disponibilitat`.
    void countDocuments() {
        static const auto byAvailability = [] {
            std::vector<std::pair<QString, QString>> counters;
            for (const DailyCounter& counter : dailyCounters())
                if (counter.availability) counters.emplace_back(nameOf(*counter.availability), counter.column);
            return counters;
        }();
        QStringList sums{"COUNT(*) AS documents_registrats"};
        open("documents_registrats");
        for (const auto& [availability, counter] : byAvailability) {
            open(counter);
            sums << QString("SUM(CASE WHEN disponibilitat=%1 THEN 1 ELSE 0 END) AS %2")
                        .arg(db::quoted(availability), counter);
        }
        const db::Record before =
            db::first("SELECT " + sums.join(", ") + " FROM 'Documents.db' WHERE dataalta<:first", {{"first", first_}});
        add("documents_registrats", first_, last_, before["documents_registrats"].integer());
        for (const auto& [availability, counter] : byAvailability)
            add(counter, first_, last_, before[counter].integer());

        for (const db::Record& group : groups("SELECT dataalta, disponibilitat, COUNT(*) AS n FROM 'Documents.db' "
                                              "WHERE dataalta>=:first GROUP BY dataalta, disponibilitat")) {
            const QDate day = group["dataalta"].date();
            const int rows = group["n"].integer();
            add("documents_registrats", day, last_, rows);
            for (const auto& [availability, counter] : byAvailability)
                if (group["disponibilitat"].text() == availability) add(counter, day, last_, rows);
        }
        passed();
    }

    db::Records groups(const QString& select) const { return db::all(select, {{"first", first_}, {"last", last_}}); }

    /// One place more than there are days, for the spans that end with the last.
    void open(const QString& counter) { counters_[counter].resize(first_.daysTo(last_) + 2); }

    void add(const QString& counter, QDate from, QDate to, int rows) {
        if (!from.isValid() || !to.isValid()) return;
        from = std::max(from, first_);
        to = std::min(to, last_);
        if (from > to) return;
        std::vector<int>& days = counters_.at(counter);
        days[first_.daysTo(from)] += rows;
        days[first_.daysTo(to) + 1] -= rows;
    }

    void passed() {
        if (passed_) passed_(std::min(++passesDone_, passes));
    }

    const QDate first_, last_;
    const std::function<void(int done)> passed_;
    int passesDone_ = 0;
    std::map<QString, std::vector<int>> counters_;
};

}  // namespace

void recomputeCountersFrom(QDate first, int loansBefore, const DayProgress& progress) {
    const QDate last = today();
    if (first > last) return;
    // Reading the tables takes the first half of the steps, and writing the days the second.
    const int days = int(first.daysTo(last)) + 1;
    const auto tell = [&](QDate day, int done) {
        if (progress) progress(day, done, 2 * days);
    };
    db::transaction([&] {
        tell(first, 0);
        db::execute("DELETE FROM 'Estadistiques.db' WHERE data>=:data", {{"data", first}});
        const DailyCounts counts(first, last, [&](int done) { tell(first, days * done / DailyCounts::passes); });
        int total = loansBefore;
        for (QDate day = first; day <= last; day = day.addDays(1)) {
            total = counts.CalcularDiaEstadistic(day, total);
            tell(day, days + int(first.daysTo(day)) + 1);
        }
    });
}

void recalculateCountersFrom(QDate chosen, const DayProgress& progress) {
    db::transaction([&] {
        const db::Record kept = db::first(
            "SELECT data, acumulat_prestecs FROM 'Estadistiques.db' WHERE data<:data ORDER BY data DESC LIMIT 1",
            {{"data", chosen}});
        if (!kept) return recomputeCountersFrom(chosen, 0, progress);
        recomputeCountersFrom(kept["data"].date().addDays(1), kept["acumulat_prestecs"].integer(), progress);
    });
}

void updateCounters(const DayProgress& progress) {
    db::transaction([&] {
        const db::Records latest = db::all(
            "SELECT data, prestecs, acumulat_prestecs FROM 'Estadistiques.db' "
            "WHERE data IS NOT NULL ORDER BY data DESC LIMIT 2");
        if (latest.empty()) return recomputeCountersFrom(today(), 0, progress);
        // A lone row, as a purge leaves it, still holds the total of the days before it.
        const int loansBefore = latest.size() > 1
                                    ? latest[1]["acumulat_prestecs"].integer()
                                    : latest[0]["acumulat_prestecs"].integer() - latest[0]["prestecs"].integer();
        recomputeCountersFrom(latest[0]["data"].date(), loansBefore, progress);
    });
}

const std::vector<DailyCounter>& dailyCounters() {
    static const QString loans = "Préstecs i devolucions", readers = "Lectors", documents = "Documents";
    using enum Availability;
    static const std::vector<DailyCounter> all{
        {loans, "Consultes:", "Consultes:", "consultes", "Consultes realitzades", "Consultes realitzades"},
        {loans, "Reserves:", "Reserves:", "reserves", "Reserves realitzades", "Reserves realitzats"},
        {loans, "Préstecs:", "Préstecs:", "prestecs", "Préstecs realitzats", "Préstecs realitzats"},
        {loans, "Devolucions:", "Devolucions:", "devolucions", "Devolucions realitzades", "Devolucions realitzades"},
        {loans, "Docs. en préstec:", "Docs. en préstec:", "en_prestec", "En préstec", "Documents en préstec"},
        {loans, "No retornats:", "No retornats:", "no_retornats", "No retornats", "Documents no retornats"},
        {loans, "Morosos:", "Morosos:", "morosos", "Morosos", "Documents morosos"},
        {loans, "Acumulat préstecs:", "Acumulat préstecs:", "acumulat_prestecs", "Acumulat_prestecs",
         "Acumulat de préstecs"},
        {readers, "Lectors registrats:", "Lectors registrats:", "lectors_registrats", "Lectors registrats",
         "Nº de lectors registrats"},
        {readers, "Lectors nous:", "Lectors nous:", "lectors_nous", "Lectors nous", "Nº de lectors nous"},
        {documents, "Docs registrats:", "Docs. registrats:", "documents_registrats", "Documents registrats",
         "Nº de documents registrats"},
        {documents, "Consulta:", "Consulta:", "docs_consulta", "Docs. de consulta", "Nº de documents de consulta",
         ReadingRoom},
        {documents, "Préstec:", "Préstec:", "docs_prestec", "Docs. de préstec", "Nº de documents de préstec", Loan},
        {documents, "Préstec reduït:", "Préstec reduit:", "docs_prestec_r", "Docs. prestec reduït",
         "Nº de documents de préstec reduït", ReducedLoan},
        {documents, "Cap de setmana:", "Cap de setmana:", "docs_cap_setmana", "Docs. de cap de setmana",
         "Nº de documents de préstec de cap de setmana", Weekend},
        {documents, "Baixa:", "Baixa:", "docs_baixa", "Docs de baixa", "Nº de documents de baixa", Withdrawn},
    };
    return all;
}

QString loansPerReader(int loansOut, int readers) {
    return readers > 0 ? numberText(double(loansOut) / readers).left(5) : "0,000";
}

}  // namespace kelpo
