#pragma once

#include "platform/forms/form.h"

/// The periodic work of the main window's four timers, and the pauses that windows put them in.
namespace kelpo {

/// The main window's watchers, each a timer that looks now and then for something to tell.
enum class Watcher { PendingTasks, AgendaAlarms, InventoryCaption, EndingServices };

/// Keeps a watcher still while a window works on what it watches, so that it tells nothing in between. Pauses nest:
/// the watcher goes on when the last of them ends, as that one says, whether its scope is left by an error or not.
class WatcherPause {
public:
    enum Resume {
        AsItWas,    ///< running only if it ran when the first pause began
        Afresh,     ///< running, its interval started anew
        IfAllowed,  ///< running if the user may manage the services
    };
    WatcherPause(Watcher watcher, Resume resume);
    /// Lasts while the window is open: it ends when the window closes, if it has not ended before.
    WatcherPause(Watcher watcher, Resume resume, Form& window);
    ~WatcherPause() { end(); }
    WatcherPause(const WatcherPause&) = delete;
    WatcherPause& operator=(const WatcherPause&) = delete;

    void end();

private:
    Watcher watcher_;
    Resume resume_;
    bool held_ = true;
};

/// Leaves a watcher that is already running alone.
void setWatching(Watcher watcher, bool running);
/// Starts its interval afresh.
void restartWatching(Watcher watcher);

void remindOfPendingTasks();
void pollAgendaAlarms();
void blinkInventoryCaption();
/// While an inventory runs the caption blinks, and its scan and finish may be opened.
void showInventoryMode(bool running);
void warnOfEndingServices();

}  // namespace kelpo
