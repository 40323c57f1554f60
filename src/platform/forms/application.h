#pragma once

#include <QApplication>

#include "platform/forms/actions.h"

namespace kelpo {

/// Gives the program its language and theme, tells the user why an action failed, and gives windows the first look at
/// every key and click.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    /// Runs what a program does before its first window. When that fails, the user is told why, in a box and on the
    /// standard error for whoever started it from a terminal, and it is false.
    static bool starts(const Handler& opening);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool intercept(QWidget& receiver, QEvent& event);
    void turnWheelIntoKeys(int delta);

    int wheelRemainder_ = 0;
};

}  // namespace kelpo
