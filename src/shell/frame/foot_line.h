#pragma once

#include <QMainWindow>

#include "platform/forms/timer.h"

namespace kelpo {

/// The main window's foot line, which says something for a while without stopping the user. The line itself
/// stays, so that the windows above never move.
class FootLine {
public:
    explicit FootLine(QMainWindow* window);
    ~FootLine();
    FootLine(const FootLine&) = delete;

    void say(const QString& text);

private:
    QMainWindow* window_;
    Timer cleared_;
};

/// Says it on the foot line of the main window that is open; without one, nobody is told.
void announce(const QString& text);

}  // namespace kelpo
