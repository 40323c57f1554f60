#include "circulation/controls/reservation_lists.h"

#include "library/records.h"
#include "library/reservations_due.h"
#include "platform/system/clock.h"

namespace kelpo {

const std::array<ReservationList, 5>& reservationLists() {
    static const std::array<ReservationList, 5> lists{{
        {"Rsv pendents d'avís", "Lectors que cal avisar (%1):", "Reserves pendents d'avisar",
         "Total documents pendents d'avisar: ", awaitsNotice},
        {"Rsv avisades", "Lectors avisats (%1):", "Reserves avisades pendents de recollir",
         "Total documents avisat: ", notifiedReservation("A")},
        {"Rsv caducades", "Lectors amb reserves caducades (%1):", "Reserves caducades",
         "Total reserves caducades: ", lapsedReservation("A")},
        {"Totes les rsv.", "Lectors amb reserves (%1):", "Totes les reserves",
         "Total documents: ", openReservation("A")},
        {"Rsv anul·lades per guardar", "Documents per guardar (%1):", "Reserves anul·lades per guardar",
         "Total documents per guardar: "},
    }};
    return lists;
}

db::Records rowsOf(const ReservationList& list) {
    if (list.isForShelving()) return db::all(documentsToShelve);
    return db::all(
        "SELECT A.dni, (L.cognoms+', '+L.nom) AS nnom, A.nregistre, D.titol, A.datareserv, A.dataavisre "
        "FROM 'Prestecs.db' A, 'Lectors.db' L, 'Documents.db' D WHERE L.dni=A.dni AND D.nregistre=A.nregistre AND " +
            list.condition + " ORDER BY A.dni, A.nregistre",
        {{"today", today()}});
}

}  // namespace kelpo
