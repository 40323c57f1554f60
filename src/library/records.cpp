#include "library/records.h"

#include "platform/database/database.h"
#include "schema/schema.h"

namespace kelpo {

bool readerExists(const QString& card) {
    return card != anonymousReader && db::exists("SELECT dni FROM 'Lectors.db' WHERE dni=:dni", {{"dni", card}});
}

db::Record runningLoanRow(const QString& number) {
    return db::first("SELECT * FROM 'Prestecs.db' WHERE nregistre=:number AND " + runningLoan + " ORDER BY autoindex",
                     {{"number", number}});
}

}  // namespace kelpo
