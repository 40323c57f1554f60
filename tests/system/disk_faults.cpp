#include "system/disk_faults.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "platform/system/alias.h"
#include "schema/new_library.h"

namespace kelpo::test {
namespace {

rlimit usualLimit() {
    static const rlimit usual = [] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        return limit;
    }();
    return usual;
}

}  // namespace

void fillTheDisk() {
    const rlimit full{0, usualLimit().rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
}

void makeRoom() {
    const rlimit usual = usualLimit();
    setrlimit(RLIMIT_FSIZE, &usual);
}

ReadOnlyDatabase::ReadOnlyDatabase(ProgramTest& test, const QString& aliasFile)
    : test_(test), database_(db::fileIn(libraryPlace(Alias::read(aliasFile)).folder)), user_(geteuid()) {
    test.stop();
    // Everything open to everybody but the database, which is only to be read.
    const auto everybody = QFile::Permissions(0x7777);
    const QString folder = QFileInfo(aliasFile).path();
    QFile::setPermissions(folder, everybody);
    for (QDirIterator each(folder, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         each.hasNext();)
        QFile::setPermissions(each.next(), everybody);
    QFile::setPermissions(database_, QFile::Permissions(0x4444));
    // Permissions do not bind root.
    EXPECT_EQ(seteuid(user_ == 0 ? 65534 : user_), 0);
    test.start(aliasFile);
    test.logIn("ANNA", "clau");
}

ReadOnlyDatabase::~ReadOnlyDatabase() {
    test_.stop();
    EXPECT_EQ(seteuid(user_), 0);
    QFile::setPermissions(database_, QFile::Permissions(0x4444) | QFile::WriteOwner);
}

}  // namespace kelpo::test
