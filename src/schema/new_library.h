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

/// The alias of a new application folder, which it makes with its files but without a database. A library already
/// there, or a server that cannot be reached or whose database is not empty, refuses before anything is made; the
/// server's database is then left open.
Alias makeApplicationFolder(const QString& folder, const QString& aliasFile, const QString& server);
/// Where the alias file says that the library's tables are.
db::Place libraryPlace(const Alias& alias);

}  // namespace kelpo
