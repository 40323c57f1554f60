#pragma once

#include "platform/database/place.h"

namespace kelpo::test {

/// Where a test's new library goes: a file in the folder, or, when KELPO_ENGINE=postgresql, a new empty database on
/// the test run's server, which goes when the test ends.
db::Place newPlace(const QString& folder, const QString& password);
/// Whether libraries are files, which some tests damage, lock or read with the plain shell.
bool librariesAreFiles();

struct ToolResult;
/// Runs the engine's own SQL in another program, as one more desk: the plain shell of the file, or the server's.
ToolResult runElsewhere(const db::Place& place, const QString& sql);

}  // namespace kelpo::test
