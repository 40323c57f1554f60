#include "upgrade/upgrade_opening.h"

#include <QFile>
#include <QFileInfo>

#include "platform/system/files.h"
#include "schema/build.h"
#include "schema/sealed_settings.h"

namespace kelpo {
namespace {

/// Lies in the data folder from the moment that an old installation's tables start to come in until the upgrade has
/// recorded the new build, so that the run after one that died midway knows the library to be half made.
QString unfinishedMark(const db::Place& place) {
    return db::fileIn(place.folder) + ".actualitzant";
}

/// Whether the place holds a library whose upgrade to today's build was recorded; one that cannot be read holds none.
bool isRecordedToday(const db::Place& place) {
    try {
        db::open(place);
        const bool recorded =
            db::hasTable("Installacio.db") && db::scalar("SELECT c FROM 'Installacio.db'").integer() == currentBuild;
        db::close();
        return recorded;
    } catch (const db::Error&) {
        db::close();
        return false;
    }
}

/// A database without tables is the one place that a creation accepts; it is then left open for the import.
bool isEmptyOnServer(const db::Place& place) {
    try {
        db::create(place);
        return true;
    } catch (const db::Error& error) {
        if (error.kind != db::Error::Statement) throw;
        return false;
    }
}

}  // namespace

std::optional<OpenedLibrary> openForUpgrade(const db::Place& place, const QString& sealingKey,
                                            const ImportProgress& progress) {
    if (QFileInfo::exists(unfinishedMark(place)) && holdsOldTables(place.folder)) {
        if (isRecordedToday(place))
            QFile::remove(unfinishedMark(place));
        else
            forgetImport(place);
    }
    if (place.isFile() ? QFileInfo::exists(db::fileIn(place.folder)) : !isEmptyOnServer(place)) {
        db::open(place);
        return OpenedLibrary{};
    }
    if (!holdsOldTables(place.folder)) {
        db::close();
        return {};
    }
    writeFile(unfinishedMark(place), {});
    if (place.isFile()) db::create(place);
    try {
        // A server keeps no password in the clear, not even for a while.
        return OpenedLibrary{
            .fromOldFolder = true,
            .unreadable = importOldTables(place.folder, progress,
                                          place.isFile() ? db::RewrittenColumns{} : sealedOnTheWay(sealingKey)),
        };
    } catch (...) {
        forgetImport(place);
        throw;
    }
}

void forgetImport(const db::Place& place) {
    db::close();
    if (place.isFile()) {
        db::removeFile(db::fileIn(place.folder));
    } else {
        // On a server the tables go one by one: all of them, as the database had none before the import.
        try {
            db::open(place);
            db::dropAllTables();
        } catch (const db::Error&) {
            db::close();
            return;
        }
        db::close();
    }
    QFile::remove(unfinishedMark(place));
}

void keepImport(const db::Place& place) {
    QFile::remove(unfinishedMark(place));
}

}  // namespace kelpo
