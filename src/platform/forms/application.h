#pragma once

#include <QApplication>
#include <functional>

#include "platform/base/signal.h"

namespace kelpo {

using Handler = std::function<void()>;

/// Runs a handler as one action of the user: an exception is shown and the program goes on, and afterwards every
/// control follows the new state. False when it failed.
bool guarded(const Handler& handler);

/// Whether some handler is on the stack, perhaps waiting in a message box or a preview.
bool handlerIsRunning();

/// For long work: repaints, but takes no input and lets no timer tick.
void keepPainting();
/// For long work that the user may stop: as `keepPainting`, but the window in front takes his keys and clicks.
void keepListening();
bool isOnlyPainting();

/// Shows the hourglass while it lives.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
};

/// Gives the program its language and theme, and gives windows the first look at every key and click.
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
