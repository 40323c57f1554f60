#pragma once

#include <QMap>
#include <QUrl>

/// Starts other programs, never through a shell line, and does not wait for them. Failures throw.
namespace kelpo {

/// Opens a stored path in the desktop's program for that kind of file.
void openDocument(const QString& path);
/// Opens an http, https or mailto address.
void openAddress(const QUrl& address);
/// Starts the script of that stored path, given without this system's extension for scripts.
void startScript(const QString& path, const QMap<QString, QString>& environment);

}  // namespace kelpo
