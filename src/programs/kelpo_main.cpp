#include <QScreen>

#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/system/single_instance.h"
#include "programs/program.h"
#include "schema/build.h"

int main(int argc, char** argv) {
    using namespace kelpo;
    Application application(argc, argv);
    Application::setApplicationName(productName);

    SingleInstance instance("Kèlpo");
    if (!instance.isFirst()) {
        inform("El programa ya està funcionant.");
        instance.summonFirst();
        return 0;
    }

    std::optional<Program> program;
    if (!Application::starts([&] { program.emplace(Alias::defaultFile()); })) return 1;
    QWidget& window = program->window;
    instance.onSummons([&window] {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.raise();
        window.activateWindow();
    });
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    window.activateWindow();
    // For the benchmark that times the start.
    if (qEnvironmentVariableIsSet("KELPO_QUIT_WHEN_PAINTED")) {
        keepPainting();
        window.repaint();
        return 0;
    }
    return Application::exec();
}
