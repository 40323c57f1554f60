#pragma once

#include <QString>

namespace kelpo {

/// Makes an application folder and its alias file as `createLibrary` does, but with the tables of an old installation
/// in its data folder instead of a database, for the upgrade program to bring in: on the file beside them, or on the
/// server, whose database must have no table. The old folder is only read. Gives the number of tables copied.
int prepareUpgrade(const QString& folder, const QString& aliasFile, const QString& oldFolder,
                   const QString& server = {});

}  // namespace kelpo
