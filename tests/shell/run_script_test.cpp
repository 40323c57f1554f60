#include <gmock/gmock.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/system/files.h"
#include "support/tools.h"

namespace kelpo::test {
namespace {

/// The checkout's start script, run as a new user would run it, in a copy of the checkout's top whose build is this
/// one. No display: it makes the library, says so, and stops before the program.
class RunScript : public testing::Test {
protected:
    RunScript() {
        const QDir checkout(QStringLiteral(TESTS_FOLDER "/.."));
        makeFolder(top_.filePath("scripts"));
        for (const QString file : {"run", "packages.txt", "scripts/install-packages"})
            QFile::copy(checkout.filePath(file), top_.filePath(file));
        QFile::link(QDir::cleanPath(siblingProgram({}) + "/.."), top_.filePath("build"));
        // This build is made already, and may be in use by other tests: the script's own build step is left out.
        makeFolder(top_.filePath("tools"));
        writeFile(top_.filePath("tools/cmake"), "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(top_.filePath("tools/cmake"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    ToolResult run(const QStringList& arguments) {
        return runTool(
            "env", QStringList{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", "-u", "KELPO_ALIAS",
                               "-u", "XDG_DATA_HOME", "-u", "XDG_CONFIG_HOME", "HOME=" + top_.filePath("home"),
                               "PATH=" + top_.filePath("tools") + ':' + qEnvironmentVariable("PATH"), "bash",
                               top_.filePath("run")} +
                       arguments);
    }

    QTemporaryDir top_;
};

/// The first start says once, in Catalan, where the master's password is (and the sample's login); a later one, which
/// makes nothing, says where it is kept.
TEST_F(RunScript, TheFirstStartSaysWhereTheMastersPasswordIsOnceInCatalan) {
    const struct {
        QStringList arguments;
        QString login, later;
    } starts[] = {
        {{}, {}, "The master's code and password are in "},
        {{"--demo"}, "Entreu-hi amb el codi DEMO i la clau demo", "Sample library: log in with code DEMO"},
    };
    for (const auto& [arguments, login, later] : starts) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ToolResult first = run(arguments);
        EXPECT_EQ(first.exitCode, 1) << first.errors.toStdString();
        EXPECT_THAT(first.errors.toStdString(), testing::HasSubstr("there is no display"));
        EXPECT_EQ(first.output.count("La clau de l'usuari mestre, de codi "), 1) << first.output.toStdString();
        if (!login.isEmpty()) {
            EXPECT_EQ(first.output.count(login), 1) << first.output.toStdString();
        }
        EXPECT_THAT(first.output.toStdString(),
                    testing::Not(testing::AnyOf(testing::HasSubstr("master"), testing::HasSubstr("password"))));

        const ToolResult again = run(arguments);
        EXPECT_EQ(again.output.count(later), 1) << again.output.toStdString();
        EXPECT_THAT(again.output.toStdString(), testing::Not(testing::HasSubstr("La clau de l'usuari mestre")));
    }
}

}  // namespace
}  // namespace kelpo::test
