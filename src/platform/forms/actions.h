#pragma once

#include <QApplication>
#include <QString>
#include <functional>

#include "platform/base/signal.h"

namespace kelpo {

using Handler = std::function<void()>;

/// Runs a handler as one action of the user: an exception is told and the program goes on, and afterwards every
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

/// What the windows hear of the user's actions. The application tells the user why one failed; the desktop lets every
/// control follow the state that an action, or a pause in long work to paint, leaves.
struct ActionSignals {
    Signal<const QString&> failed;
    Signal<> ended;
    Signal<> painting;
};
ActionSignals& actionSignals();

}  // namespace kelpo
