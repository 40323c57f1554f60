#include "collection/purges/purges.h"

#include "library/readers_due.h"
#include "library/records.h"
#include "platform/system/clock.h"

namespace kelpo {
namespace {

/// The rows of one table that are before the day :day, and what goes with them.
DatedRows datedRows(const QString& table, const QString& before, const QString& also = {}) {
    const QString from = "FROM " + db::quoted(table) + " WHERE " + before;
    return {
        .total = {},
        .oldest = {},
        .count =
            [=](QDate day) {
                return db::count("SELECT COUNT(*) " + from, {{"day", day}});
            },
        .remove =
            [=](QDate day) {
                return db::transaction([&] {
                    const int removed = db::execute("DELETE " + from, {{"day", day}});
                    if (!also.isEmpty()) db::execute(also, {{"day", day}});
                    return removed;
                });
            },
    };
}

}  // namespace

DatedRows doneAgendaEntries() {
    DatedRows rows = datedRows("Agenda.db", "fet='Si' AND data<:day");
    rows.total = [count = rows.count] { return count(today()); };
    rows.oldest = [] {
        return db::scalar("SELECT MIN(data) FROM 'Agenda.db' WHERE fet='Si' AND data<:day", {{"day", today()}}).date();
    };
    return rows;
}

DatedRows dailyStatistics() {
    DatedRows rows = datedRows("Estadistiques.db", "data<:day", "DELETE FROM 'Historial_serveis.db' WHERE data<:day");
    rows.total = [] { return db::count("SELECT COUNT(*) FROM 'Estadistiques.db'"); };
    rows.oldest = [] { return db::scalar("SELECT MIN(data) FROM 'Estadistiques.db'").date(); };
    return rows;
}

DatedRows loanHistory() {
    // A loan is placed by its loan date, a reservation that was never lent by its own, and a consultation by its day;
    // a row of another shape has no place in time. No row has two shapes, so the count adds up those of each: each is
    // one range of the index of the returned rows' dates, where a test of all three would weigh every returned row.
    static const std::pair<const char*, const char*> shapes[] = {
        {"datapreste", "datapreste<:day"},
        {"datareserv", "datapreste IS NULL AND dataconsulta IS NULL AND datareserv<:day"},
        {"dataconsulta", "datapreste IS NULL AND datareserv IS NULL AND dataconsulta<:day"}};
    QStringList history;
    for (const auto& [column, shape] : shapes) history << QString("(%1)").arg(shape);
    DatedRows rows = datedRows("Prestecs.db", returnedRow() + " AND (" + history.join(" OR ") + ')');
    rows.count = [](QDate day) {
        int counted = 0;
        for (const auto& [column, shape] : shapes)
            counted +=
                db::count(QString("SELECT COUNT(*) FROM 'Prestecs.db' WHERE %1 AND %2").arg(returnedRow(), shape),
                          {{"day", day}});
        return counted;
    };
    rows.total = [count = rows.count] { return count(today()); };
    rows.oldest = [] {
        QDate oldest;
        for (const auto& [column, shape] : shapes) {
            const QDate day =
                db::scalar(
                    QString("SELECT MIN(%1) FROM 'Prestecs.db' WHERE %2 AND %3").arg(column, returnedRow(), shape),
                    {{"day", today()}})
                    .date();
            if (day.isValid() && (!oldest.isValid() || day < oldest)) oldest = day;
        }
        return oldest;
    };
    return rows;
}

int lettersBeyond(int kept) {
    return std::max(0, db::count("SELECT COUNT(*) FROM 'Duplicats.db'") - kept);
}

int removeLettersBeyond(int kept) {
    return db::transaction([&] {
        const int beyond = lettersBeyond(kept);
        if (beyond == 0) return 0;
        // The copies are numbered in the order in which they were made: the oldest go.
        const db::Value firstKept =
            db::scalar("SELECT autoindex FROM 'Duplicats.db' ORDER BY autoindex LIMIT 1 OFFSET :n", {{"n", beyond}});
        return db::execute("DELETE FROM 'Duplicats.db' WHERE autoindex<:first", {{"first", firstKept}});
    });
}

int longExpiredReaderCount() {
    const ReaderSelection readers = longExpiredReaders();
    return db::count("SELECT COUNT(*) " + readers.from, readers.params);
}

int removeLongExpiredReaders() {
    return db::transaction([] {
        const ReaderSelection readers = longExpiredReaders();
        const QString theirs = " WHERE dni IN (SELECT A.dni " + readers.from + ")";
        db::execute("DELETE FROM 'Duplicats.db'" + theirs, readers.params);
        db::execute("DELETE FROM 'Prestecs.db'" + theirs, readers.params);
        return db::execute("DELETE FROM 'Lectors.db' WHERE dni IN (SELECT A.dni " + readers.from + ")", readers.params);
    });
}

}  // namespace kelpo
