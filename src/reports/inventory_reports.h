#pragma once

#include "platform/database/database.h"

namespace kelpo {

/// "Total", or the shelf marks that a partial inventory covered, from its results row.
QString inventoryKind(const db::Record& results);

}  // namespace kelpo
