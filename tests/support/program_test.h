#pragma once

#include "library/settings.h"
#include "support/database_place.h"
#include "support/desk.h"
#include "support/library.h"
#include "support/tools.h"

namespace kelpo::test {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The program on a new library, on Monday 10/03/2025 at 10:00, with ANNA logged in, who holds every right.
class ProgramTest : public testing::Test, public Desk {
protected:
    /// `fill` adds rows to the library as it is made.
    explicit ProgramTest(const Handler& fill = {}, Engine engine = Engine::OfTheRun);
    ~ProgramTest() override { stop(); }

    /// After changing her rights or preferences.
    void logInAgain() { logIn("ANNA", "clau"); }
    QString applicationFolder() const { return folder_.path(); }
    QString aliasFile() const { return folder_.filePath("alias.conf"); }
    /// The text of the last print. With KELPO_SHOTS=DIR it also saves its first page there as a picture.
    QString lastPrint() const;

    Library library;

private:
    QTemporaryDir folder_;
};

}  // namespace kelpo::test
