#pragma once

#include <QDateTime>

#include "platform/database/database.h"

/// The services that the desk books by the minute: one rule for the time left, for the booking window and the main
/// window's watcher alike.
namespace kelpo {

/// The end of a booking that starts then; a booking that would reach midnight ends at 23:59:59.
QTime bookingEnd(QTime start, int minutes);
/// Whole minutes until the end of a booking of that day, negative once it has passed.
int minutesLeft(QDate day, QTime end, const QDateTime& now);
bool isFree(const db::Record& service);

/// Records the service's booking in the history.
void keepInHistory(const db::Value& service);
/// Leaves the service free, without a holder or warnings.
void freeService(const db::Value& service);

/// Some service still carries an earlier day.
bool hasPastServices();
/// Records the bookings left from earlier days in the history, and frees their services.
void freePastServices();

}  // namespace kelpo
