#pragma once

#include "support/program_test.h"

namespace kelpo::test {

/// No room is left on the disk for any file that this process writes, until makeRoom().
void fillTheDisk();
void makeRoom();

/// The program started again, with ANNA logged in, by a user who may only read the library's database, in an
/// application folder open to everybody. At its end the program stops, and the user and the database are as before.
class ReadOnlyDatabase {
public:
    explicit ReadOnlyDatabase(ProgramTest& test, const QString& aliasFile);
    ~ReadOnlyDatabase();
    ReadOnlyDatabase(const ReadOnlyDatabase&) = delete;

private:
    ProgramTest& test_;
    QString database_;
    uid_t user_;
};

}  // namespace kelpo::test
