#include "platform/old_files/old_table.h"

#include <QDir>

#include "platform/system/files.h"

namespace kelpo::old_files {

Error damaged(const QString& name, const QString& detail) {
    return Error(QString("No es pot llegir l'arxiu «%1»: %2. No s'ha fet cap canvi.").arg(name, detail));
}

void OldTable::checkFieldNames() const {
    QSet<QString> seen;
    for (const db::ColumnDef& field : fields_) {
        const QString folded = field.name.toCaseFolded();
        if (seen.contains(folded)) throw damaged(name_, QString("té dos camps que es diuen «%1»").arg(field.name));
        seen.insert(folded);
    }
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
    const auto everything = QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(everything, QDir::Name)) {
        const QString extension = entry.suffix().toLower();
        if (extension != "db" && extension != "dbf") continue;
        // A table that could not be opened as a file would otherwise be left out, or a pipe wait for ever.
        if (entry.isDir()) throw damaged(entry.fileName(), "és una carpeta, i no pas l'arxiu d'una taula");
        if (!entry.isFile()) throw damaged(entry.fileName(), "no és un arxiu normal, i no es pot llegir com una taula");
        tables << entry.fileName();
    }
    return tables;
}

}  // namespace kelpo::old_files
