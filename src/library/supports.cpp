#include "library/supports.h"

#include "platform/database/database.h"

namespace kelpo {

QStringList definedSupports() {
    return db::texts("SELECT DISTINCT suport FROM 'SuportSerie.db'");
}

QStringList definedSeries() {
    return db::texts("SELECT DISTINCT serie FROM 'SuportSerie.db'");
}

}  // namespace kelpo
