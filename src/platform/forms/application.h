#pragma once

#include <QApplication>

#include "platform/forms/actions.h"

namespace kelpo {

/// Gives the program its language and theme, tells the user why an action failed, and gives windows the first look at
/// every key and click.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool intercept(QWidget& receiver, QEvent& event);
    void turnWheelIntoKeys(int delta);

    int wheelRemainder_ = 0;
};

}  // namespace kelpo
