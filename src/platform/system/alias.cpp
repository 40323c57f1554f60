#include "platform/system/alias.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/system/files.h"

namespace kelpo {

QString Alias::defaultFile() {
    const QString named = qEnvironmentVariable("KELPO_ALIAS");
    return named.isEmpty()
               ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kelpo/alias.conf"
               : named;
}

Alias Alias::read(const QString& file) {
    const QString what = QString("l'arxiu %1, que diu on són les dades de la biblioteca").arg(file);
    const QFileInfo info(file);
    if (!info.exists())
        throw Error("No es troba " + what + ". Per crear una biblioteca nova, feu servir «kelpo-setup new».");
    if (info.isDir()) throw Error(QString("%1 és una carpeta, i hauria de ser ").arg(file) + what + '.');
    if (!info.isFile()) throw Error(QString("%1 no és un arxiu normal, i hauria de ser ").arg(file) + what + '.');
    QFile opened(file);
    if (!opened.open(QIODevice::ReadOnly))
        throw Error("No es pot llegir " + what + ": aquest usuari no té permís per llegir-lo.");
    Alias alias;
    alias.lines_ = decodeText(opened.readAll()).trimmed().split('\n');
    alias.file_ = file;
    return alias;
}

void Alias::writeNew(const QString& path) const {
    makeFolder(QFileInfo(path).absolutePath());
    QFile file(path);
    const QByteArray content = (lines_.join('\n') + '\n').toUtf8();
    if (!createOwnFile(file) || file.write(content) != content.size() || !file.flush())
        throw Error("No es pot crear l'arxiu " + path);
}

void Alias::replace(const QString& path) const {
    const QString draft = path + ".nou";
    QFile::remove(draft);
    writeNew(draft);
    replaceFile(path, draft);
}

qsizetype Alias::lineOf(const QString& name) const {
    for (qsizetype line = 0; line < lines_.size(); ++line)
        if (lines_[line].section('=', 0, 0).trimmed() == name) return line;
    return -1;
}

QString Alias::operator[](const QString& name) const {
    return lines_.value(lineOf(name)).section('=', 1).trimmed();
}

void Alias::set(const QString& name, const QString& value) {
    const qsizetype line = lineOf(name);
    (line < 0 ? lines_.emplace_back() : lines_[line]) = name + " = " + value;
}

}  // namespace kelpo
