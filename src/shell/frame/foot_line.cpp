#include "shell/frame/foot_line.h"

#include <QStatusBar>

namespace kelpo {
namespace {

FootLine* current = nullptr;

}  // namespace

FootLine::FootLine(QMainWindow* window)
    : window_(window), cleared_(window, 15'000, [this] {
          cleared_.stop();
          window_->statusBar()->clearMessage();
      }) {
    // Made now, with the window: the line is there from the start, whether or not it says something.
    window->statusBar()->show();
    current = this;
}

FootLine::~FootLine() {
    if (current == this) current = nullptr;
}

void FootLine::say(const QString& text) {
    window_->statusBar()->showMessage(text);
    cleared_.start();
}

void announce(const QString& text) {
    if (current) current->say(text);
}

}  // namespace kelpo
