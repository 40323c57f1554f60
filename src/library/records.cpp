#include "library/records.h"

#include "library/availability.h"
#include "platform/database/database.h"
#include "schema/schema.h"

namespace kelpo {
namespace {

/// The condition with each `%1` the alias's prefix, if any.
QString on(const QString& alias, const char* condition) {
    return QString(condition).arg(alias.isEmpty() ? QString() : alias + '.');
}

}  // namespace

QString openRow(const QString& alias) {
    return on(alias, "%1retornat='No'");
}

QString returnedRow(const QString& alias) {
    return on(alias, "%1retornat='Si'");
}

QString openOrReturned(const QString& alias) {
    return on(alias, "%1retornat IN ('Si', 'No')");
}

QString blankState(const QString& alias) {
    return on(alias, "%1retornat IS NULL");
}

QString runningLoan(const QString& alias) {
    return openRow(alias) + on(alias, " AND NOT %1datapreste IS NULL");
}

QString openReservation(const QString& alias) {
    return openRow(alias) + on(alias, " AND %1datapreste IS NULL");
}

QString waitingReservation(const QString& alias) {
    return openReservation(alias) + on(alias, " AND %1dataavisre IS NULL");
}

QString notifiedReservation(const QString& alias) {
    return openReservation(alias) + on(alias, " AND %1dataavisre>=:today");
}

QString lapsedReservation(const QString& alias) {
    return openReservation(alias) + on(alias, " AND %1dataavisre<:today");
}

QString returnedToday() {
    return "retornat='Si', d_retornat=:today";
}

QString inCollection(const QString& alias) {
    return on(alias, "(%1disponibilitat IS NULL OR %1disponibilitat<>") + db::quoted(nameOf(Availability::Withdrawn)) +
           ')';
}

bool readerExists(const QString& card) {
    return card != anonymousReader && db::exists("SELECT dni FROM 'Lectors.db' WHERE dni=:dni", {{"dni", card}});
}

db::Record runningLoanRow(const QString& number) {
    return db::first("SELECT * FROM 'Prestecs.db' WHERE nregistre=:number AND " + runningLoan() + " ORDER BY autoindex",
                     {{"number", number}});
}

}  // namespace kelpo
