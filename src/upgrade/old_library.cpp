#include "upgrade/old_library.h"

#include <QDir>

#include "platform/database/database.h"
#include "platform/old_files/old_table.h"
#include "platform/system/alias.h"
#include "schema/new_library.h"
#include "upgrade/old_folder.h"

namespace kelpo {

int prepareUpgrade(const QString& place, const QString& aliasFile, const QString& oldFolder, const QString& server) {
    if (!holdsOldTables(oldFolder))
        throw Error(QString("La carpeta %1 no té les taules d'una instal·lació anterior (hi falta Installacio.db). "
                            "No s'ha fet res.")
                        .arg(oldFolder));
    const QString folder = QDir::cleanPath(QDir(place).absolutePath()), data = folder + "/Dades";
    const Alias alias = makeApplicationFolder(folder, aliasFile, server);
    // The upgrade program takes an empty database on the server for its own.
    db::close();
    // Each table with its memo and index files, whatever their case; the old folder is only read.
    QStringList tables;
    for (const QString& table : old_files::oldTablesIn(oldFolder)) tables << QFileInfo(table).completeBaseName();
    int copied = 0;
    for (const QFileInfo& file : QDir(oldFolder).entryInfoList(QDir::Files)) {
        if (!tables.contains(file.completeBaseName(), Qt::CaseInsensitive) ||
            file.fileName() == QFileInfo(db::fileIn(oldFolder)).fileName())
            continue;
        if (!QFile::copy(file.filePath(), data + '/' + file.fileName())) {
            QDir(data).removeRecursively();
            throw Error(QString("No s'ha pogut copiar %1 a %2. No s'hi ha deixat res.").arg(file.filePath(), data));
        }
        copied += file.suffix().compare("db", Qt::CaseInsensitive) == 0 ||
                  file.suffix().compare("dbf", Qt::CaseInsensitive) == 0;
    }
    alias.writeNew(aliasFile);
    return copied;
}

}  // namespace kelpo
