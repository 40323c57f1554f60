#include "upgrade/step_run.h"

namespace kelpo {

StepRun::StepRun(RunDisplay display) : display_(std::move(display)) {}

void StepRun::log(const QString& line) {
    lines << line;
    if (display_.logged) display_.logged(line);
}

void StepRun::showCaption(const QString& text) {
    if (display_.caption) display_.caption(text);
}

void StepRun::showKey(const QString& text) {
    if (display_.key) display_.key(text);
}

void StepRun::showRows(int done, int total) {
    if (display_.rows) display_.rows(done, total);
}

void StepRun::reachStep(int step) {
    PasActual = step;
    if (display_.stepReached) display_.stepReached(step);
}

void StepRun::notify(const QString& text) {
    if (display_.notice) display_.notice(text);
}

}  // namespace kelpo
