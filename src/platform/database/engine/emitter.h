#pragma once

#include "platform/database/dialect/syntax.h"
#include "platform/database/engine/catalog.h"
#include "platform/database/engine/words.h"

namespace kelpo::db {

/// A statement in the engine's own SQL, for one combination of parameter types.
struct Plan {
    /// The engine's parameter ?N+1 is one of ours, converted.
    struct Slot {
        int parameter;
        Type type;
        int size;
    };

    QString sql;
    QString unorderedSql;  ///< A selection that need not sort, to learn whether it has rows.
    std::vector<Slot> slotList;
    std::shared_ptr<const Columns> columns;  ///< Of a selection.
    QString table;                           ///< The stored table that it writes, or whose rows it plainly selects.

    /// The ids of the rows that it selects, updates or deletes; empty when its rows are not those of one table.
    QString rowIdsSql;
    /// A term of the order, whose value `rowIdsSql` gives after each id.
    struct SortTerm {
        Type type;
        bool descending;
    };
    /// When the order has texts, `rowIdsSql` gives the terms after each id and leaves the sorting to the caller, who
    /// is faster.
    std::vector<SortTerm> sortTerms;
    /// The only such term is the key, a text, and the rows come in its byte order.
    bool readsKeyIndex = false;
    /// When `readsKeyIndex`: the first `firstIds` rows of `rowIdsSql`, and the first key from the parameter after the
    /// slots on.
    QString firstRowIdsSql, firstKeyFromSql;
    static constexpr int firstIds = 100;
    /// The selected columns of the row whose id is the parameter after the slots.
    QString rowSql;
    /// The selected columns and the id of the rows whose ids are the `rowsAtOnce` parameters after the slots.
    QString rowsSql;
    static constexpr int rowsAtOnce = 50;
    /// For each selected column the table's column that it is, or empty when it is computed.
    QStringList origins;
};

/// Translates a SELECT, INSERT, UPDATE or DELETE.
Plan emitPlan(const syntax::Statement& statement, const std::vector<Type>& parameterTypes, const Catalog& catalog,
              const Words& words);

}  // namespace kelpo::db
