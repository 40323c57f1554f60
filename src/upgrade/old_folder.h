#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/database/rewritten_column.h"

namespace kelpo {

/// Whether a folder holds the tables of an old installation: its `Installacio.db` at least.
bool holdsOldTables(const QString& folder);

/// A record of the old catalogue that could not be read whole, and stands in the engine as a placeholder.
struct UnreadableRecord {
    QString nregistre;
    int numero;
};

/// Brings every table of an old data folder into the open database as it stands, each with its own fields, in one
/// transaction: a table that cannot be read leaves nothing written, and its Error names it. The folder is only read.
/// `progress` hears each table's name and its rows as they go. Gives the records of the old catalogue that could
/// not be read, which stand as placeholders for the migration of the catalogue to report. The `rewritten` fields are
/// written as their rewriting gives them, from the first write.
std::vector<UnreadableRecord> importOldTables(
    const QString& folder, const std::function<void(const QString& table, int done, int total)>& progress = {},
    const db::RewrittenColumns& rewritten = {});

/// The title of a record that the upgrade put in place of one that could not be read.
inline const QString recoveredTitle = "Registre recuperat automàticament";

}  // namespace kelpo
