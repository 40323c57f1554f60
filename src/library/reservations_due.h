#pragma once

#include <QString>

namespace kelpo {

/// A condition on a row A of Prestecs.db: the reservation is first in the queue of a document that is not on loan, and
/// its reader has not been told yet.
inline const QString awaitsNotice =
    "A.retornat='No' AND A.datapreste IS NULL AND A.dataavisre IS NULL AND NOT EXISTS ("
    "SELECT Q.nregistre FROM 'Prestecs.db' Q WHERE Q.nregistre=A.nregistre AND Q.retornat='No' "
    "AND (NOT Q.datapreste IS NULL OR Q.autoindex<A.autoindex))";

}  // namespace kelpo
