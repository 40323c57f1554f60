#include "bench.h"
#include "platform/system/files.h"

namespace kelpo::bench {
namespace {

// The whole process, with its libraries to load and its key to derive; the variable makes it end once it has painted.
const Figure start{"shell: start to the login window", 300,
                   [](Run& run) {
                       QProcess program;
                       QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                       environment.insert("KELPO_ALIAS", modul_dades->aliasFile);
                       environment.insert("XDG_RUNTIME_DIR", form_kelpo->path_aplicacio);
                       environment.insert("KELPO_QUIT_WHEN_PAINTED", "1");
                       program.setProcessEnvironment(environment);
                       run.measure([&] {
                           program.start(siblingProgram("Kelpo"), QStringList());
                           EXPECT_TRUE(program.waitForFinished(120'000) && program.exitCode() == 0)
                               << program.readAllStandardError().toStdString();
                       });
                   },
                   5};

const Figure users{"shell: open the users", 50, openingOf("menu_seguretat")};
const Figure preferences{"shell: open the preferences", 50, openingOf("menu_personalitzacio")};
const Figure about{"shell: open the about box", 50, openingOf("menu_sobre_el_programa")};
const Figure placeholder{"shell: open a placeholder", 50, openingOf("menu_sollicitud_d_adquisicio")};

const Figure picker{"shell: open the user picker", 50, [](Run& run) {
                        run.open("menu_seguretat");
                        run.measure([] { press("Ctrl+A"); }, [] { press("Enter"); });
                    }};

// Changing user closes every window and shows the login.
const Figure login{"shell: change user, up to the login", 50,
                   [](Run& run) { run.measure([] { press("F12"); }, [&] { run.logIn("ANNA", "clau"); }); }};

}  // namespace
}  // namespace kelpo::bench
