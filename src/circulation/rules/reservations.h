#pragma once

#include "circulation/rules/undo.h"

/// A reservation's `dataavisre` is blank until its reader is told, and from then on the last day to collect it.
namespace kelpo {

/// For a reader who is told today.
QDate DataLimitReserva();

/// The reader's reservations that wait for a notice, with their titles, by register number.
db::Records reservationsToNotify(const QString& card);
int reservationsBehind(const db::Record& reservation);

/// What one action of the reservation control changed.
struct RegistreDesfer {
    std::vector<LoanAction> entrades;
    bool retorn = false;  ///< It ended a reservation.
};

/// Gives the deadline to those listed reservations that still wait for a notice.
RegistreDesfer markNotified(const db::Records& reservations, QDate deadline);
/// When nobody else waits for the document, it goes on the list for the shelves. A row that is no longer an open
/// reservation is left alone.
RegistreDesfer endReservation(LoanId id);
/// Throws a Refusal, and writes nothing, when one of its rows has changed since.
void undo(const RegistreDesfer& action);

/// Takes these documents off the list of those that must go back to their shelves.
void markShelved(const QStringList& numbers);

}  // namespace kelpo
