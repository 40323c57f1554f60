#pragma once

#include <QDateTime>

#include "platform/database/database.h"

/// The desk's bookings of the services: each action one transaction, which checks again what the desk saw.
namespace kelpo {

/// Said when there is no service, and when one has gone meanwhile.
inline const QString noServices = "No hi han serveis donats d'alta";

/// The service as it is stored now, whatever a list shows.
db::Record storedService(const db::Value& autoindex);

/// Books the service that was seen so from now on, to a holder who is a reader when the card is one. A booking that
/// it replaces goes to the history. Refuses when the booking has changed since it was seen.
void bookService(const db::Record& seen, const QString& holder, const QString& card);
/// Ends the booking, which goes to the history; a free service stays as it is.
void finishService(const db::Value& autoindex);
/// Frees the service without keeping its booking.
void removeBooking(const db::Value& autoindex);

/// Writes the minutes left of the services whose stored ones are not those of now, all at once, and only when some are
/// not.
void storeTimesLeft(const QDateTime& now);

}  // namespace kelpo
