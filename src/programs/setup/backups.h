#pragma once

#include "platform/system/alias.h"

namespace kelpo {

/// Copies the database, which may be in use, into the folder. The former copy there is replaced only by one that has
/// passed its check. The outcome is added to the folder's log; a failure also throws.
void backUp(const QString& aliasFile, const QString& folder);

/// Puts the folder's copy in the database's place, and gives the name under which the replaced one is kept, if there
/// was one. It refuses a damaged copy, and a database that is in use. Onto a server, the passwords of the settings go
/// sealed, under the key of the alias file, which gets one first if it has none.
QString restore(const QString& aliasFile, const QString& folder);

}  // namespace kelpo
