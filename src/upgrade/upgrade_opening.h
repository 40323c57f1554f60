#pragma once

#include <functional>
#include <optional>

#include "platform/database/database.h"
#include "upgrade/old_folder.h"

namespace kelpo {

/// What an upgrade found at its library's place.
struct OpenedLibrary {
    /// Whether the tables came in from an old installation's folder at this opening.
    bool fromOldFolder = false;
    /// The records of the old catalogue that the import could not read.
    std::vector<UnreadableRecord> unreadable;
};

/// Hears each old table's name and its rows as they come in.
using ImportProgress = std::function<void(const QString& table, int done, int total)>;

/// Opens the library at `place` for an upgrade: its database when it has one, or else a new one there into which the
/// tables of an old installation in its data folder come first, the server's passwords sealed on the way under the
/// key. What a run that died while bringing an old folder in made goes first; a library that reached today's build
/// stays. Nothing when the place has neither a database nor old tables; the database is then closed. An import that
/// fails leaves no trace of itself, and throws.
std::optional<OpenedLibrary> openForUpgrade(const db::Place& place, const QString& sealingKey,
                                            const ImportProgress& progress = {});
/// Leaves no trace of the tables brought in from an old folder: the old folder is as it was, and nothing new is left
/// beside it.
void forgetImport(const db::Place& place);
/// Once the new build is recorded, the library brought in from an old folder is the library.
void keepImport(const db::Place& place);

}  // namespace kelpo
