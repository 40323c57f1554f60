#include "programs/setup/backups.h"

#include <fcntl.h>
#include <unistd.h>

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

/// A database is its file and, while it is open or after a crash, these logs.
const char* const logs[] = {"-wal", "-shm", "-journal"};

void log(const QString& folder, const QString& line) {
    QFile file(folder + "/copies.log");
    if (file.open(QIODevice::Append)) file.write((now().toString("dd/MM/yyyy HH:mm:ss  ") + line + '\n').toUtf8());
}

/// Waits while another copy to the same target is under way, however long it takes. A turn that names no owner a while
/// after it was taken is that of a copy killed as it took it, for a living one names itself at once: it is taken over.
bool waitForTurn(QLockFile& turn, const QString& file) {
    turn.setStaleLockTime(0);
    while (!turn.tryLock(500)) {
        if (turn.error() != QLockFile::LockFailedError) return false;
        qint64 owner = 0;
        QString host, program;
        if (!turn.getLockInfo(&owner, &host, &program) && QFileInfo(file).lastModified().secsTo(now()) > 10)
            turn.removeStaleLockFile();
    }
    return true;
}

/// Makes a checked copy beside `target`, and only then lets `makeWay` run and moves the copy into place.
void replaceByCopy(const db::Place& source, const QString& target, const std::function<void()>& makeWay) {
    makeFolder(QFileInfo(target).path());
    QLockFile turn(target + ".lock");
    if (!waitForTurn(turn, target + ".lock"))
        throw Error("No es pot escriure a la carpeta " + QFileInfo(target).path());

    const QString draft = target + ".nova";
    db::removeFile(draft);
    const auto tidy = qScopeGuard([&] { db::removeFile(draft); });
    db::copy(source, draft);
    db::verify(draft, source.password);
    makeWay();
    replaceFile(target, draft);
}

void flushFolder(const QString& folder) {
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY);
    if (descriptor >= 0) ::fsync(descriptor);
    ::close(descriptor);
}

/// Gives a file a second name in its folder: a link, or a copy where the file system has none.
void keepAlsoAs(const QString& file, const QString& name) {
    const bool kept = ::link(QFile::encodeName(file).constData(), QFile::encodeName(name).constData()) == 0 ||
                      (QFile::copy(file, name) && [&] {
                          QFile copy(name);
                          return copy.open(QIODevice::ReadOnly) && ::fsync(copy.handle()) == 0;
                      }());
    if (!kept) throw Error("No es pot guardar la base de dades substituïda a " + name);
}

/// Keeps the database under the name `aside` too, with whatever logs it has, and then takes those logs from beside
/// its own name, where the restored database is to come: it must never be read with them. The in-use check before
/// opens the database, which folds its logs into it, and closes it, which removes them; so only a database that cannot
/// be read has logs left here, and only that one is ever without them under its own name, for the moment before the
/// restored one takes it, while under `aside` it has them already.
void keepAside(const QString& database, const QString& aside) {
    keepAlsoAs(database, aside);
    for (const char* log : logs)
        if (QFileInfo::exists(database + log)) keepAlsoAs(database + log, aside + log);
    flushFolder(QFileInfo(database).absolutePath());
    for (const char* log : logs)
        if (QFileInfo::exists(database + log) && !QFile::remove(database + log))
            throw Error("No es pot escriure a la carpeta " + QFileInfo(database).absolutePath());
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
    // The restored database takes the old one's name in one rename, so that the folder never lacks one.
    replaceByCopy(copy, database, [&] {
        if (db::isInUse(database, place.password)) throw Error("Cal tancar Kèlpo abans de restaurar una còpia.");
        if (!QFileInfo::exists(database)) return;
        keepAside(database, aside);
        kept = aside;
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
