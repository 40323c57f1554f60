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

/// The bytes that both engines are given for a value, as a parameter or a literal: dates and times as 2025-03-07 and
/// 09:05:00, and a text without the NUL characters that mean nothing in it, at the first of which the server would
/// end it.
QByteArray storedText(const Value& value);

}  // namespace kelpo::db
