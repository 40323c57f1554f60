#include "platform/old_files/old_table.h"

#include <QDir>

#include "platform/system/files.h"

namespace kelpo::old_files {

Error damaged(const QString& name, const QString& detail) {
    return Error(QString("No es pot llegir l'arxiu «%1»: %2. No s'ha fet cap canvi.").arg(name, detail));
}

namespace {

/// The file beside a table with the memo extension, whatever the case of its name.
QByteArray memosOf(const QFileInfo& table, const QString& extension) {
    for (const QString& name : table.dir().entryList(QDir::Files))
        if (QFileInfo(name).completeBaseName() == table.completeBaseName() &&
            QFileInfo(name).suffix().compare(extension, Qt::CaseInsensitive) == 0)
            return readFile(table.dir().filePath(name));
    return {};
}

}  // namespace

std::unique_ptr<OldTable> openOldTable(const QString& path) {
    const QFileInfo file(path);
    if (file.suffix().compare("dbf", Qt::CaseInsensitive) == 0) {
        auto table = std::make_unique<QFile>(path);
        if (!table->open(QIODevice::ReadOnly)) throw damaged(file.fileName(), table->errorString());
        return readDbase(file.fileName(), std::move(table), memosOf(file, "dbt"));
    }
    QByteArray bytes;
    try {
        bytes = readFile(path);
    } catch (const Error& error) {
        throw damaged(file.fileName(), error.message());
    }
    return readParadox(file.fileName(), bytes, memosOf(file, "mb"));
}

QStringList oldTablesIn(const QString& folder) {
    QStringList tables;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        const QString extension = QFileInfo(name).suffix().toLower();
        if (extension == "db" || extension == "dbf") tables << name;
    }
    return tables;
}

}  // namespace kelpo::old_files
