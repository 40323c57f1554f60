#include "shell/self_service/own_record.h"

#include "platform/database/database.h"
#include "shell/Unit_kelpo.h"
#include "shell/records.h"

namespace kelpo {

bool unlocksOwnRecord(const QString& card, const QString& keyword) {
    if (!form_kelpo->isReaderMode()) return readerExists(card);
    return !keyword.isEmpty() &&
           db::exists(
               "SELECT dni FROM 'Lectors.db' WHERE dni=:dni AND paraula_clau=:paraula_clau AND dni<>'0000000000'",
               {{"dni", card}, {"paraula_clau", keyword}});
}

}  // namespace kelpo
