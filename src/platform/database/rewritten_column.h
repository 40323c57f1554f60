#pragma once

#include <functional>
#include <vector>

#include "platform/database/value.h"

namespace kelpo::db {

/// A column whose values a copy writes otherwise than it reads them, such as a secret that the target keeps sealed
/// from its first write: the target's column is made at least `leastSize` characters wide, and `rewrite` gives the
/// value to write for each one read.
struct RewrittenColumn {
    QString table;  ///< As a statement names it, such as 'Configuracio.db'.
    QString column;
    int leastSize = 0;
    std::function<Value(const Value&)> rewrite;
};
using RewrittenColumns = std::vector<RewrittenColumn>;

}  // namespace kelpo::db
