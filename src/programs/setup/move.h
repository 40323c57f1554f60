#pragma once

#include <QString>

namespace kelpo {

/// The alias file of the library in the folder, when none is named: a library made by `new CARPETA` keeps its alias
/// file there, and the one that ./run makes keeps it with the user's configuration.
QString aliasToMove(const QString& folder);

/// Copies the library that the alias file names to an empty database of the server, checks that each table holds the
/// same rows there, and only then points the alias file at the server; the data file stays as it was. `folder`, unless
/// empty, is where the library's data must lie. A move cut off midway is taken up again, and a library already on a
/// server is refused. Gives what was done, to be shown.
QString moveLibrary(const QString& aliasFile, const QString& server, const QString& folder);

}  // namespace kelpo
