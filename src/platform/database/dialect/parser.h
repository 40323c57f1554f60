#pragma once

#include "platform/database/dialect/syntax.h"

namespace kelpo::db {

/// Parses exactly one statement of our dialect (docs/database.md). Anything else throws.
syntax::Statement parse(const QString& statement);

}  // namespace kelpo::db
