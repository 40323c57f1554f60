#include "programs/setup/move.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <iostream>

#include "platform/database/database.h"
#include "platform/system/alias.h"
#include "schema/new_library.h"
#include "schema/schema.h"
#include "schema/sealed_settings.h"

namespace kelpo {
namespace {

/// What a move's copy bears until the alias file points at it: only this library's alias file, which keeps the key,
/// can tell it, and the server learns nothing from it.
QString moveMark(const Alias& alias, const db::Place& file) {
    const QByteArray database = QFileInfo(db::fileIn(file.folder)).absoluteFilePath().toUtf8();
    return QMessageAuthenticationCode::hash(database, alias[sealingKeyLine].toUtf8(), QCryptographicHash::Sha256)
        .toHex();
}

}  // namespace

QString aliasToMove(const QString& folder) {
    const QString own = folder + "/alias.conf";
    return QFileInfo::exists(own) ? own : Alias::defaultFile();
}

QString moveLibrary(const QString& aliasFile, const QString& server, const QString& folder) {
    Alias alias = Alias::read(aliasFile);
    const db::Place file = libraryPlace(alias);
    if (const QString data = QDir::cleanPath(file.folder); !folder.isEmpty() && !data.startsWith(folder + '/'))
        throw Error(QString("L'arxiu d'àlies %1 és el de la biblioteca de %2, no de %3. Indiqueu el de la biblioteca "
                            "amb --alias.")
                        .arg(aliasFile, data, folder));
    if (!file.isFile()) {
        // A move cut off after its alias file came to point at the server had only this left to do; the next one
        // does it, when it can.
        try {
            if (!alias[sealingKeyLine].isEmpty()) db::finishMove(file, moveMark(alias, file));
        } catch (const Error&) {
        }
        throw Error("Aquesta biblioteca ja és en un servidor.");
    }
    if (db::isInUse(file)) throw Error("Cal tancar Kèlpo a tots els llocs de treball abans de moure la biblioteca.");
    const db::Place onServer{file.folder, file.password, server, alias["data_server_password"],
                             alias["data_server_account"]};
    // A clear password reaches the server sealed, under a key that the alias file keeps before anything is sealed.
    giveSealingKey(alias, aliasFile);
    const QString mark = moveMark(alias, file);
    const QString copiedFrom = db::fingerprint(file);
    const std::optional<db::UnfinishedMove> left = db::unfinishedMove(onServer);
    const bool whole = left && left->mark == mark && left->isWhole();
    if (whole) {
        // A move cut off once its copy was whole: an alias file may name the server already, and the desks work
        // there. The copy stays; this alias file comes to name it too, while the file is as it was copied.
        if (left->copiedFrom != copiedFrom)
            throw Error(
                "La base de dades del servidor té la còpia sencera d'aquesta biblioteca que un trasllat anterior va "
                "deixar, però des d'aleshores s'ha escrit a l'arxiu de dades, i potser un altre arxiu d'àlies ja "
                "apunta a la còpia i s'hi treballa. No s'ha tocat res.");
        std::cout << "La base de dades del servidor ja té la còpia sencera d'aquesta biblioteca, que un trasllat "
                     "anterior va fer i comprovar. No es torna a copiar."
                  << std::endl;
    } else if (left && left->mark == mark) {
        std::cout
            << "La base de dades del servidor té la còpia d'aquesta biblioteca que un trasllat anterior va deixar a "
               "mitges. Se substitueix per una de nova."
            << std::endl;
    }
    const qint64 rows = whole ? 0
                              : db::moveToServer(file, onServer, createMissingIndexes,
                                                 sealedOnTheWay(alias[sealingKeyLine]), mark, copiedFrom);
    alias.set("data_server", server);
    try {
        alias.replace(aliasFile);
    } catch (const Error&) {
        // No alias file came to name the copy just made, and the desks go on in the file: the next move makes the
        // copy again. One found whole may be named by another alias file already, and stays whole.
        if (!whole) {
            try {
                db::reopenMove(onServer, mark);
            } catch (const Error&) {
            }
        }
        throw;
    }
    db::finishMove(onServer, mark);
    if (whole) return QString("%1 ja hi apunta. L'arxiu de dades queda com era.").arg(aliasFile);
    return QString("S'han copiat %1 files al servidor, i %2 ja hi apunta. L'arxiu de dades queda com era.")
        .arg(rows)
        .arg(aliasFile);
}

}  // namespace kelpo
