#include "platform/system/launcher.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

#include "platform/base/error.h"
#include "platform/system/files.h"

namespace kelpo {
namespace {

/// xdg-open reports a missing program only by its exit code, which a detached start never sees: so ask first.
bool desktopOpens(const QString& mimeType) {
    QProcess query;
    query.start("xdg-mime", {"query", "default", mimeType});
    return query.waitForFinished(3000) && !query.readAllStandardOutput().trimmed().isEmpty();
}

void openOnDesktop(const QString& argument, const QString& mimeType) {
    if (!desktopOpens(mimeType) || !QProcess::startDetached("xdg-open", {argument}))
        throw Error("Aquest ordinador no té cap programa per obrir " + argument);
}

}  // namespace

void openDocument(const QString& path) {
    const QFileInfo file(resolvePath(path));
    if (!file.isFile()) throw Error("No es troba l'arxiu " + file.filePath());
    openOnDesktop(file.absoluteFilePath(), QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension).name());
}

void openAddress(const QUrl& address) {
    if (!address.isValid() || !QStringList{"http", "https", "mailto"}.contains(address.scheme()))
        throw Error(QString("«%1» no és una adreça vàlida.").arg(address.toString()));
    openOnDesktop(address.toString(QUrl::FullyEncoded), "x-scheme-handler/" + address.scheme());
}

void startScript(const QString& path, const QMap<QString, QString>& environment) {
    const QFileInfo script(resolvePath(path + ".sh"));
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : environment.asKeyValueRange()) variables.insert(name, value);

    QProcess process;
    process.setProgram(script.absoluteFilePath());
    process.setProcessEnvironment(variables);
    if (!script.isFile() || !process.startDetached()) throw Error("No es pot iniciar " + script.filePath());
}

}  // namespace kelpo
