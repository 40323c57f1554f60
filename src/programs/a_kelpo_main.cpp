// A_Kelpo: brings a library's database, or the tables of its old installation, to today's build.

#include "platform/forms/application.h"
#include "platform/system/alias.h"
#include "schema/new_library.h"
#include "upgrade/upgrade_program.h"

int main(int argc, char** argv) {
    using namespace kelpo;
    Application application(argc, argv);
    Application::setApplicationName("A-Kèlpo");
    std::optional<UpgradeProgram> program;
    // A bad alias file is told before any window, as the main program tells it.
    if (!Application::starts([&] {
            libraryPlace(Alias::read(Alias::defaultFile()));
            program.emplace(Alias::defaultFile());
        }))
        return 1;
    program->ended.connect(&program->screen, [] { Application::quit(); });
    program->screen.show();
    // The window shows before the first table is read, so that a long import paints its progress.
    QTimer::singleShot(0, &program->screen, [&program] { program->start(); });
    const int status = Application::exec();
    return status == 0 && program->completed ? 0 : 1;
}
