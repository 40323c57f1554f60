#pragma once

#include <QFile>
#include <QString>
#include <optional>

namespace kelpo {

/// The file that a stored path means. Stored paths use "\" or "/", may double them, and ignore case; the part that
/// does not exist yet is kept as written.
QString resolvePath(const QString& stored);

/// How a file inside a folder is stored: "\Documents\Carta.rtf". Nothing when it lies elsewhere.
std::optional<QString> relativePath(const QString& folder, const QString& file);

// These take stored paths, and throw when they fail.
QByteArray readFile(const QString& path);
/// UTF-8, else Windows-1252.
QString readTextFile(const QString& path);
/// All or nothing: a failure leaves the former file whole.
void writeFile(const QString& path, const QByteArray& content);
/// Puts a file in another's place in one step, and makes sure that it is on the disk.
void replaceFile(const QString& path, const QString& replacement);
void makeFolder(const QString& path);
/// As makeFolder, but the folder itself, when it is new, is its owner's alone.
void makeOwnFolder(const QString& path);
/// Creates the file that is not there yet, for its owner alone to read and write. False when it exists or cannot be
/// made; the file is open for writing when true.
bool createOwnFile(QFile& file);
/// Copies a folder's contents into another, permissions included, and keeps the files that are already there.
void copyFolder(const QString& from, const QString& to);

/// The files of a new application folder, as shipped with the programs.
QString installationFolder();
/// Another program of ours, beside this one.
QString siblingProgram(const QString& name);

}  // namespace kelpo
