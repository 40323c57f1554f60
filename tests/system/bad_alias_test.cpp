#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/system/files.h"
#include "support/printers.h"
#include "support/tools.h"

namespace kelpo::test {
namespace {

using testing::IsEmpty;
using testing::Not;

/// An X server of the test's own, on which a program shows its boxes, and on which they can be answered with a key.
class OwnDisplay {
public:
    OwnDisplay() {
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1366x768x24", "-nolisten", "tcp"});
        while (server_.waitForReadyRead(10'000) && !server_.canReadLine()) {
        }
        display_ = ':' + QString::fromLatin1(server_.readLine()).trimmed();
    }
    ~OwnDisplay() {
        server_.terminate();
        server_.waitForFinished();
    }
    const QString& name() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

struct Ending {
    QProcess::ExitStatus status;
    int code;
    QString errors;
};

/// Starts the program on the alias file, waits for it to say what stops it, answers its box, and lets it end. The
/// program that does not end by itself is ended, which fails the status.
Ending runOn(const OwnDisplay& display, const QString& program, const QString& aliasFile, const QString& folder,
             const QString& said) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("KELPO_ALIAS", aliasFile);
    environment.insert("DISPLAY", display.name());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.setReadChannel(QProcess::StandardError);
    process.start(siblingProgram(program), {});
    QString errors;
    while (!errors.contains(said) && process.waitForReadyRead(30'000)) errors += process.readAllStandardError();
    if (process.state() == QProcess::Running) {
        const ToolResult box = runTool("timeout", {"30", "xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                                   QString::number(process.processId())});
        const QString window = box.output.section('\n', 0, 0);
        runTool("xdotool", {"windowfocus", "--sync", window, "key", "Escape"});
    }
    if (!process.waitForFinished(30'000)) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus(), process.exitCode(), errors + process.readAllStandardError()};
}

/// A missing alias file, a folder in its place, or one without the data folder's line stops each program with a
/// Catalan reason and a failure status: no abort, and no library looked for where the program was started.
TEST(BadAliasFile, EachProgramSaysWhatIsWrongAndEndsWithAFailure) {
    const OwnDisplay display;
    ASSERT_FALSE(display.name().isEmpty() || display.name() == ":");
    qputenv("DISPLAY", display.name().toLatin1());
    const QTemporaryDir folder;
    const QString missing = folder.filePath("cap.conf"), aFolder = folder.filePath("carpeta.conf"),
                  withoutData = folder.filePath("sense_dades.conf"), started = folder.filePath("on_comença");
    makeFolder(aFolder);
    makeFolder(started);
    writeFile(withoutData, "# Sense la carpeta de les dades\ndata_folder =\ndata_password = secreta\n");

    const std::vector<std::pair<QString, QString>> cases{
        {missing, "No es troba l'arxiu " + missing + ", que diu on són les dades de la biblioteca"},
        {aFolder, aFolder + " és una carpeta, i hauria de ser l'arxiu"},
        {withoutData, "L'arxiu " + withoutData +
                          " no diu on són les dades de la biblioteca: li falta la línia "
                          "«data_folder = »"}};
    for (const QString program : {"Kelpo", "A_Kelpo"}) {
        for (const auto& [alias, said] : cases) {
            SCOPED_TRACE((program + " on " + alias).toStdString());
            const Ending ending = runOn(display, program, alias, started, said);
            EXPECT_EQ(ending.status, QProcess::NormalExit);
            EXPECT_EQ(ending.code, 1);
            EXPECT_THAT(ending.errors, Has(said));
            EXPECT_THAT(ending.errors, Not(Has("kelpo.db")));
            EXPECT_THAT(ending.errors, Not(Has("terminate")));
            EXPECT_THAT(QDir(started).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), IsEmpty());
        }
    }
}

}  // namespace
}  // namespace kelpo::test
