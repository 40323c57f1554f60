#pragma once

#include <functional>

#include "platform/database/value.h"

namespace kelpo::db {

/// A table as the engine stores it.
struct StoredTable {
    QString name;
    Columns columns;
    int key = -1;               ///< The key column, or the automatic one; -1 when there is neither.
    QString rowId = "_rowid_";  ///< The engine's column that tells its rows apart.
    QStringList searched;       ///< The columns whose texts the engine keeps apart for searching.
};

/// Finds a table by the name that a statement gives it, or throws.
using Catalog = std::function<const StoredTable&(const QString& table)>;

/// 'Llibreta adreces.db' is stored as llibreta_adreces, 'Cdu.dbf' as cdu_dbf.
QString storedName(const QString& table);
QString quotedName(const QString& name);

/// Dates and times as they are stored: 2025-03-07, 09:05:00.
QByteArray storedText(const Value& value);

}  // namespace kelpo::db
