#pragma once

#include "platform/base/outline.h"

namespace kelpo {

/// The classification tree of a file: every level in dictionary order. Throws when it cannot be read.
Outline readClassification(const QString& file);
/// Writes the tree whole or not at all: a line per class, a tab per level.
void writeClassification(const QString& file, const Outline& classes);

/// The path by which Cdu.dbf knows a class: its texts from the top, joined by "/".
QString classPath(const QStringList& texts);
/// The code that Cdu.dbf gives a class; empty when it has none.
QString classCode(const QStringList& texts);

/// The paths of a class and of every class below it.
QStringList branchPaths(const Outline& classes, const OutlinePlace& place);
/// Whether two classes of the tree share a path.
bool repeatsPath(const Outline& classes);

/// Gives the class that code, adding its row if it has none.
void setClassCode(const QString& path, const QString& code);
/// Takes each row from its former path to the new one at the same index.
void moveClassCodes(const QStringList& from, const QStringList& to);
void removeClassCodes(const QStringList& paths);

}  // namespace kelpo
