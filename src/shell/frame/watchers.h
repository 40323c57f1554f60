#pragma once

#include "platform/forms/form.h"
#include "platform/forms/timer.h"

/// The main window's four timers, their periodic work, and the pauses that windows put them in.
namespace kelpo {

/// The main window's watchers, each a timer that looks now and then for something to tell.
enum class Watcher { PendingTasks, AgendaAlarms, InventoryCaption, EndingServices };

/// The timers themselves, which the main window makes and owns. Only the watchers' own functions, below, reach them.
class Watchers {
public:
    /// The pending tasks are the cover's, which tells whether there are any.
    Watchers(QWidget* mainWindow, Handler remindOfPendingTasks);
    ~Watchers();
    Watchers(const Watchers&) = delete;

    /// At a change of user the watchers that tell the staff stop, since a booking's warning names its reader; the
    /// inventory's caption goes on.
    void stopTellingTheStaff();
    /// As the main window closes.
    void stopAll();

private:
    friend class WatcherPause;
    friend void setWatching(Watcher watcher, bool running);
    friend void restartWatching(Watcher watcher);
    friend bool isWatching(Watcher watcher);
    friend void remindOfPendingTasksEvery(int minutes);
    friend int pendingTasksReminderMinutes();
    friend void pollAgendaAlarms();
    friend void putOffAgendaAlarm(const db::Value& entry, const QDateTime& until);
    friend void showInventoryMode(bool running);
    friend void watchServicesIfAllowed();

    Timer& of(Watcher watcher);
    void blinkInventoryCaption();

    Timer Timer1;  ///< Reminds of pending tasks.
    Timer Timer2;  ///< Looks for agenda alarms.
    Timer Timer3;  ///< Blinks the caption during an inventory.
    Timer Timer4;  ///< Watches the end of booked services.
    QWidget* mainWindow_;
    /// Agenda entries whose alarm rings again only then; their own alarm time stays for their next occurrences.
    std::map<qint64, QDateTime> alarmsPutOff_;
};

/// Those of the main window that is open.
Watchers& watchers();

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
bool isWatching(Watcher watcher);
/// The pending tasks are told again every so many minutes, as the user's preferences say; 0 tells them no more.
void remindOfPendingTasksEvery(int minutes);
int pendingTasksReminderMinutes();

/// The periodic work of the agenda's and the services' watchers.
void pollAgendaAlarms();
void warnOfEndingServices();
/// The entry's alarm rings again at that moment rather than at once, while this program runs.
void putOffAgendaAlarm(const db::Value& entry, const QDateTime& until);
/// While an inventory runs the caption blinks, and its scan and finish may be opened.
void showInventoryMode(bool running);
/// The services' watcher runs for those who may manage the services.
void watchServicesIfAllowed();

}  // namespace kelpo
