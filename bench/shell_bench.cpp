#include "bench.h"
#include "library/session.h"
#include "platform/system/files.h"
#include "schema/schema.h"

namespace kelpo::bench {
namespace {

// The whole process, with its libraries to load and its key to derive; the variable makes it end once it has painted.
const Figure start{"shell: start to the login window", 300,
                   [](Run& run) {
                       QProcess program;
                       QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                       environment.insert("KELPO_ALIAS", modul_dades->aliasFile);
                       environment.insert("XDG_RUNTIME_DIR", session.path_aplicacio);
                       environment.insert("KELPO_QUIT_WHEN_PAINTED", "1");
                       program.setProcessEnvironment(environment);
                       run.measure([&] {
                           program.start(siblingProgram("Kelpo"), QStringList());
                           EXPECT_TRUE(program.waitForFinished(120'000) && program.exitCode() == 0)
                               << program.readAllStandardError().toStdString();
                       });
                   },
                   5};

// Every opening asks for the indexes that a library made by an earlier build may lack.
const Figure indexes{"shell: look for missing indexes at opening", 10,
                     [](Run& run) { run.measure([] { createMissingIndexes(); }); }};

const Figure users{"shell: open the users", 50, openingOf("menu_seguretat")};
const Figure preferences{"shell: open the preferences", 50, openingOf("menu_personalitzacio")};
const Figure about{"shell: open the about box", 50, openingOf("menu_sobre_el_programa")};
const Figure placeholder{"shell: open a placeholder", 50, openingOf("menu_sollicitud_d_adquisicio")};

const Figure picker{"shell: open the user picker", 50, [](Run& run) {
                        run.open("menu_seguretat");
                        run.measure([] { press("Ctrl+A"); }, [] { press("Enter"); });
                    }};

/// From Enter in the login window to the cover, with today's checks already done.
std::function<void(Run&)> loggingIn(std::function<std::pair<QString, QString>()> account) {
    return [account](Run& run) {
        const auto [code, password] = account();
        const Handler typeIn = [&] {
            press("F12");
            run.window("form_paraula_acces").scan("Edit1", code).type("Edit2", password);
        };
        typeIn();
        run.measure([] { press("Enter"); }, typeIn);
    };
}

// The master's password is in the alias file; a user's is checked against its hash, which is meant to take a while.
const Figure masterCover{"shell: log in as the master, up to the cover", 50, loggingIn([] {
                             return std::pair(modul_dades->alias["master_code"], modul_dades->alias["master_password"]);
                         })};
const Figure userCover{"shell: log in as a user, up to the cover", 0,
                       loggingIn([] { return std::pair<QString, QString>("ANNA", "clau"); })};

const Figure help{"shell: the help of a window", 50, [](Run& run) {
                      run.open("menu_seguretat");
                      run.measure([] { menus().item("menu_ajuda_pantalla").trigger(); },
                                  [] {
                                      const QWidgetList windows = QApplication::topLevelWidgets();
                                      const auto help = std::ranges::find(windows, "ajuda", &QWidget::objectName);
                                      EXPECT_TRUE(help != windows.end() && (*help)->isVisible());
                                      if (help != windows.end()) (*help)->hide();
                                  });
                  }};

// Changing user closes every window and shows the login.
const Figure login{"shell: change user, up to the login", 50,
                   [](Run& run) { run.measure([] { press("F12"); }, [&] { run.logIn("ANNA", "clau"); }); }};

}  // namespace
}  // namespace kelpo::bench
