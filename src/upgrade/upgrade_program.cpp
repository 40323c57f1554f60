#include "upgrade/upgrade_program.h"

#include <QVBoxLayout>

#include "upgrade/Unit_actualitzador.h"

namespace kelpo {

UpgradeProgram::UpgradeProgram(const QString& aliasFile) : desktop_(new Desktop) {
    screen.setObjectName("a_kelpo");
    screen.setWindowTitle("A-Kèlpo");
    auto* layout = new QVBoxLayout(&screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(desktop_);
    screen.resize(820, 640);
    Tform_actualitzador* window = open(form_actualitzador, aliasFile);
    window->closed.connect(&screen, [this, window] {
        log = window->run.lines;
        remade = window->run.remade;
        completed = window->completed;
        ended();
    });
}

UpgradeProgram::~UpgradeProgram() {
    if (form_actualitzador) form_actualitzador->forceClose();
    delete desktop_;
}

void UpgradeProgram::start() {
    if (form_actualitzador) form_actualitzador->begin();
}

}  // namespace kelpo
