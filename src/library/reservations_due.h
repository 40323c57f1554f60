#pragma once

#include "library/records.h"

namespace kelpo {

/// A condition on a row A of Prestecs.db: the reservation is first in the queue of a document that is not on loan, and
/// its reader has not been told yet.
inline const QString awaitsNotice =
    waitingReservation("A") +
    " AND NOT EXISTS (SELECT Q.nregistre FROM 'Prestecs.db' Q WHERE Q.nregistre=A.nregistre "
    "AND " +
    openRow("Q") + " AND (NOT Q.datapreste IS NULL OR Q.autoindex<A.autoindex))";

/// Ends the reservations that were not collected in time, and notes the documents that go back to their shelves. It is
/// one transaction, and may run any number of times a day.
void endLapsedReservations();

}  // namespace kelpo
