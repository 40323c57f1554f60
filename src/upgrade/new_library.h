#pragma once

#include <QString>
#include <functional>

#include "platform/database/database.h"

namespace kelpo {

class Alias;

/// The letters and e-mails that a reader category starts with, under the application folder.
const db::Params& starterTemplates();

/// Makes an application folder, its database with a newcomer's first rows, and its alias file; the database is left
/// open. `fill` may add rows in the same transaction. It never overwrites a library, and leaves none when it fails.
/// With a server's connection string the tables go in that server's database, which must have none.
void createLibrary(const QString& folder, const QString& aliasFile, const std::function<void()>& fill = {},
                   const QString& server = {});

/// Makes an application folder and its alias file as `createLibrary` does, but with the tables of an old installation
/// in its data folder instead of a database, for the upgrade program to bring in: on the file beside them, or on the
/// server, whose database must have no table. The old folder is only read. Gives the number of tables copied.
int prepareUpgrade(const QString& folder, const QString& aliasFile, const QString& oldFolder,
                   const QString& server = {});

/// Where the alias file says that the library's tables are.
db::Place libraryPlace(const Alias& alias);

}  // namespace kelpo
