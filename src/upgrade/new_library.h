#pragma once

#include <QString>
#include <functional>

#include "platform/database/database.h"

namespace kelpo {

/// Makes an application folder, its database with a newcomer's first rows, and its alias file; the database is left
/// open. `fill` may add rows in the same transaction. It never overwrites a library, and leaves none when it fails.
/// The letters and e-mails that a reader category starts with, under the application folder.
const db::Params& starterTemplates();

void createLibrary(const QString& folder, const QString& aliasFile, const std::function<void()>& fill = {});

}  // namespace kelpo
