#include "platform/system/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QSaveFile>

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace kelpo {

QString resolvePath(const QString& stored) {
    const QString path = QString(stored).replace('\\', '/');
    if (path.isEmpty() || QFileInfo::exists(path)) return QDir::cleanPath(path);

    QString resolved = path.startsWith('/') ? "/" : "./";
    for (QString part : path.split('/', Qt::SkipEmptyParts)) {
        if (!QFileInfo::exists(resolved + part)) {
            const QStringList entries = QDir(resolved).entryList(QDir::AllEntries | QDir::Hidden);
            const auto same = [&](const QString& entry) { return entry.compare(part, Qt::CaseInsensitive) == 0; };
            if (const auto entry = std::ranges::find_if(entries, same); entry != entries.end()) part = *entry;
        }
        resolved += part + '/';
    }
    return QDir::cleanPath(resolved);
}

std::optional<QString> relativePath(const QString& folder, const QString& file) {
    const QString root = resolvePath(folder) + '/', path = resolvePath(file);
    if (!path.startsWith(root)) return std::nullopt;
    return path.mid(root.size() - 1).replace('/', '\\');
}

QByteArray readFile(const QString& path) {
    QFile file(resolvePath(path));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        throw Error("No es pot llegir l'arxiu " + resolvePath(path));
    return file.readAll();
}

QString readTextFile(const QString& path) {
    return decodeText(readFile(path));
}

void writeFile(const QString& path, const QByteArray& content) {
    QSaveFile file(resolvePath(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw Error("No es pot escriure l'arxiu " + file.fileName());
}

void replaceFile(const QString& path, const QString& replacement) {
    const auto flush = [](const QString& name) {
        const int descriptor = ::open(QFile::encodeName(name).constData(), O_RDONLY);
        const bool flushed = descriptor >= 0 && ::fsync(descriptor) == 0;
        ::close(descriptor);
        return flushed;
    };
    const QString from = resolvePath(replacement), to = resolvePath(path);
    if (!flush(from) || ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw Error("No es pot escriure l'arxiu " + to);
    flush(QFileInfo(to).absolutePath());
}

void makeFolder(const QString& path) {
    if (!QDir().mkpath(resolvePath(path))) throw Error("No es pot crear la carpeta " + resolvePath(path));
}

void makeOwnFolder(const QString& path) {
    const QString folder = resolvePath(path);
    if (QFileInfo(folder).isDir()) return;
    makeFolder(QFileInfo(folder).path());
    if (!QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) && !QFileInfo(folder).isDir())
        throw Error("No es pot crear la carpeta " + folder);
}

bool createOwnFile(QFile& file) {
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
}

void copyFolder(const QString& from, const QString& to) {
    const QDir source(resolvePath(from)), target(resolvePath(to));
    if (!source.exists()) throw Error("No es troba la carpeta " + source.path());
    for (QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next(), copy = target.filePath(source.relativeFilePath(file));
        makeFolder(QFileInfo(copy).path());
        if (!QFileInfo::exists(copy) && !QFile::copy(file, copy)) throw Error("No es pot escriure l'arxiu " + copy);
    }
}

QString installationFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/kelpo");
}

QString siblingProgram(const QString& name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

}  // namespace kelpo
