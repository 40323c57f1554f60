#include "support/program_test.h"

#include "schema/new_library.h"
#include "support/database_place.h"

namespace kelpo::test {

ProgramTest::ProgramTest(const Handler& fill, Engine engine) {
    setClock("10/03/2025 10:00");
    createLibrary(
        applicationFolder(), aliasFile(),
        [&] {
            if (fill) fill();
            library.addUser("ANNA", "clau");
        },
        newPlace(applicationFolder(), {}, engine).server);
    start(aliasFile());
    logInAgain();
}

QString ProgramTest::lastPrint() const {
    if (printed.isEmpty()) return "(nothing was printed)";
    if (const QString shots = qEnvironmentVariable("KELPO_SHOTS"); !shots.isEmpty() && QDir().mkpath(shots)) {
        const QString title = QFileInfo(printed.last()).completeBaseName().section(' ', 2).replace(' ', '_');
        runTool("pdftoppm", {"-png", "-r", "80", "-singlefile", printed.last(), shots + "/print-" + title});
    }
    return pdfText(printed.last());
}

}  // namespace kelpo::test
