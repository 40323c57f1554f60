#include "library/reservations_due.h"

#include "platform/database/database.h"
#include "platform/system/clock.h"

namespace kelpo {

void endLapsedReservations() {
    const QString lapsed = "WHERE " + lapsedReservation();
    db::transaction([&] {
        // A document whose reservation lapsed goes back to the shelf, unless another reader still waits for it. Those
        // that readers wait for are read once, where a search for each lapsed reservation could go through them all.
        db::execute("INSERT INTO 'Reservesanulades.db' (nregistre) SELECT nregistre FROM 'Prestecs.db' " + lapsed +
                        " AND NOT nregistre IN (SELECT Q.nregistre FROM 'Prestecs.db' Q WHERE " +
                        waitingReservation("Q") + " AND NOT Q.nregistre IS NULL)",
                    {{"today", today()}});
        db::execute("UPDATE 'Prestecs.db' SET " + returnedToday() + ' ' + lapsed, {{"today", today()}});
    });
}

}  // namespace kelpo
