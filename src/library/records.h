#pragma once

#include "platform/database/value.h"

namespace kelpo {

/// The states of a row of Prestecs.db that statements ask for, each a condition on the columns of the table's alias:
/// `openRow("A")` is "A.retornat='No'", and `openRow()` names the bare columns, for a statement that reads that table
/// alone. The alias is always the statement's own, a constant like the condition. Those that compare with a day leave
/// `today` for the statement to bind.
///
/// A row is open until it is returned. An open row with a loan date is a running loan; one without is a reservation,
/// which waits for its notice, then for its reader until its `dataavisre`, and lapses after that day.
QString openRow(const QString& alias = {});
QString returnedRow(const QString& alias = {});
/// Open or returned, each state by name, so that the column's index serves; a row of an old build may be blank.
QString openOrReturned(const QString& alias = {});
QString blankState(const QString& alias = {});
QString runningLoan(const QString& alias = {});
/// Waiting, notified or lapsed.
QString openReservation(const QString& alias = {});
/// The reader has not been told yet.
QString waitingReservation(const QString& alias = {});
/// Told, and still within the days to collect it.
QString notifiedReservation(const QString& alias = {});
QString lapsedReservation(const QString& alias = {});
/// The assignments that return a row on the day that the statement binds as `today`.
QString returnedToday();

/// A condition on a document of Documents.db: it is still in the collection, not withdrawn. An empty availability is no
/// withdrawal.
QString inCollection(const QString& alias = {});

/// The anonymous reader is none.
bool readerExists(const QString& card);

/// The open loan of a document, the first lent when it is, by mistake, lent twice; a missing row when it is not on
/// loan. A reservation or a consultation is no loan.
db::Record runningLoanRow(const QString& number);

}  // namespace kelpo
