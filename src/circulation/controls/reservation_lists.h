#pragma once

#include <array>

#include "platform/database/database.h"

/// The five lists of the reservation control, as its tabs show them and its report prints them.
namespace kelpo {

struct ReservationList {
    QString tab, heading;
    QString subtitle, totalPrefix;
    QString condition;  ///< On a row A of Prestecs.db, with :today; empty for the documents to be shelved.

    bool isForShelving() const { return condition.isEmpty(); }
};

const std::array<ReservationList, 5>& reservationLists();

inline const QString documentsToShelve =
    "SELECT A.nregistre, D.titol, D.signatura, NULL AS suport, NULL AS datareserv, NULL AS dataavisre "
    "FROM 'Reservesanulades.db' A, 'Documents.db' D WHERE D.nregistre=A.nregistre";

/// Every row of the list, by card and register number.
db::Records rowsOf(const ReservationList& list);

}  // namespace kelpo
