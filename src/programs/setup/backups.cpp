#include "programs/setup/backups.h"

#include <QDir>
#include <QLockFile>
#include <QScopeGuard>

#include "platform/database/database.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "schema/new_library.h"
#include "schema/schema.h"
#include "schema/sealed_settings.h"

namespace kelpo {
namespace {

/// A database is its file and, while it is open or after a crash, these companions.
const char* const suffixes[] = {"", "-wal", "-shm", "-journal"};

void log(const QString& folder, const QString& line) {
    QFile file(folder + "/copies.log");
    if (file.open(QIODevice::Append)) file.write((now().toString("dd/MM/yyyy HH:mm:ss  ") + line + '\n').toUtf8());
}

/// Makes a checked copy beside `target`, and only then lets `makeWay` run and moves the copy into place.
void replaceByCopy(const db::Place& source, const QString& target, const std::function<void()>& makeWay) {
    makeFolder(QFileInfo(target).path());
    QLockFile turn(target + ".lock");
    turn.setStaleLockTime(0);
    if (!turn.lock()) throw Error("No es pot escriure a la carpeta " + QFileInfo(target).path());

    const QString draft = target + ".nova";
    db::removeFile(draft);
    const auto tidy = qScopeGuard([&] { db::removeFile(draft); });
    db::copy(source, draft);
    db::verify(draft, source.password);
    makeWay();
    replaceFile(target, draft);
}

}  // namespace

void backUp(const QString& aliasFile, const QString& folder) {
    try {
        makeFolder(folder);
        const db::Place place = libraryPlace(Alias::read(aliasFile));
        const QString database = db::fileIn(place.folder), copy = db::fileIn(folder);
        if (QFileInfo::exists(copy) && QFileInfo(copy) == QFileInfo(database))
            throw Error("La còpia no pot anar a la mateixa carpeta de dades.");
        replaceByCopy(place, copy, [] {});
    } catch (const Error& error) {
        log(folder, "ERROR: no s'ha fet la còpia. " + error.message());
        throw;
    }
    log(folder, "Còpia feta i comprovada.");
}

QString restore(const QString& aliasFile, const QString& folder) {
    Alias alias = Alias::read(aliasFile);
    const db::Place place = libraryPlace(alias);
    const QString database = db::fileIn(place.folder),
                  aside = database + now().toString(".'abans'-yyyyMMdd-HHmmss-zzz");
    const db::Place copy{folder, place.password};
    if (!place.isFile()) {
        // The server's tables are replaced in one transaction, once the copy has passed its check; what they held
        // is kept in a file beside where the file of a library would be.
        db::verify(db::fileIn(folder), place.password);
        if (db::isInUse(place)) throw Error("Cal tancar Kèlpo abans de restaurar una còpia.");
        replaceByCopy(place, aside, [] {});
        giveSealingKey(alias, aliasFile);
        db::restoreOnServer(db::fileIn(folder), place, createMissingIndexes, sealedOnTheWay(alias[sealingKeyLine]));
        return aside;
    }
    QString kept;
    replaceByCopy(copy, database, [&] {
        if (db::isInUse(database, place.password)) throw Error("Cal tancar Kèlpo abans de restaurar una còpia.");
        if (QFileInfo::exists(database)) kept = aside;
        for (const char* suffix : suffixes)
            if (QFileInfo::exists(database + suffix)) replaceFile(aside + suffix, database + suffix);
    });
    // A copy made while the alias file had no key keeps its secrets in the clear: sealed now, as on a server on the
    // way. Without a key, the program seals them when it gives the alias file one.
    if (const QString key = alias[sealingKeyLine]; !key.isEmpty()) {
        db::open(place);
        const auto closing = qScopeGuard([] { db::close(); });
        sealClearSettings(key);
    }
    return kept;
}

}  // namespace kelpo
