#include "shell/frame/watchers.h"

#include "library/services.h"
#include "library/session.h"
#include "library/settings.h"
#include "platform/forms/dialogs.h"
#include "platform/system/clock.h"
#include "shell/frame/jumps.h"
#include "shell/frame/menus.h"

namespace kelpo {
namespace {

Watchers* current = nullptr;

struct Pauses {
    int count = 0;
    bool wasRunning = false;
};

Pauses& pausesOf(Watcher watcher) {
    static std::array<Pauses, 4> pauses;
    return pauses[size_t(watcher)];
}

const QString inventoryCaption = "  ***  Mode inventari  ***";
// An empty title would make the desktop show the program's name instead of nothing.
const QString noCaption = " ";

}  // namespace

Watchers::Watchers(QWidget* mainWindow, Handler remindOfPendingTasks)
    : Timer1(mainWindow, 300'000, std::move(remindOfPendingTasks)),
      Timer2(mainWindow, 30'000, pollAgendaAlarms),
      Timer3(mainWindow, 1000, [this] { blinkInventoryCaption(); }),
      Timer4(mainWindow, 30'000, warnOfEndingServices),
      mainWindow_(mainWindow) {
    current = this;
}

Watchers::~Watchers() {
    if (current == this) current = nullptr;
}

void Watchers::stopTellingTheStaff() {
    for (Timer* timer : {&Timer1, &Timer2, &Timer4}) timer->stop();
}

void Watchers::stopAll() {
    for (Timer* timer : {&Timer1, &Timer2, &Timer3, &Timer4}) timer->stop();
}

Timer& Watchers::of(Watcher watcher) {
    switch (watcher) {
        case Watcher::PendingTasks: return Timer1;
        case Watcher::AgendaAlarms: return Timer2;
        case Watcher::InventoryCaption: return Timer3;
        case Watcher::EndingServices: return Timer4;
    }
    Q_UNREACHABLE();
}

Watchers& watchers() {
    return *current;
}

WatcherPause::WatcherPause(Watcher watcher, Resume resume) : watcher_(watcher), resume_(resume) {
    Pauses& pauses = pausesOf(watcher_);
    if (pauses.count++ == 0) pauses.wasRunning = watchers().of(watcher_).isRunning();
    watchers().of(watcher_).stop();
}

WatcherPause::WatcherPause(Watcher watcher, Resume resume, Form& window) : WatcherPause(watcher, resume) {
    window.closed.connect(&window, [this] { end(); });
}

void WatcherPause::end() {
    if (!std::exchange(held_, false) || --pausesOf(watcher_).count > 0 || !current) return;
    Timer& timer = current->of(watcher_);
    switch (resume_) {
        case AsItWas: timer.setRunning(pausesOf(watcher_).wasRunning); break;
        case Afresh: timer.start(); break;
        case IfAllowed: watchServicesIfAllowed(); break;
    }
}

void setWatching(Watcher watcher, bool running) {
    watchers().of(watcher).setRunning(running);
}

void restartWatching(Watcher watcher) {
    watchers().of(watcher).start();
}

bool isWatching(Watcher watcher) {
    return watchers().of(watcher).isRunning();
}

void remindOfPendingTasksEvery(int minutes) {
    watchers().Timer1.setInterval(minutes * 60'000);
}

int pendingTasksReminderMinutes() {
    return watchers().Timer1.interval() / 60'000;
}

void pollAgendaAlarms() {
    static const QString dueEntries =
        "SELECT * FROM 'Agenda.db' WHERE data=:data AND alarma_activa='True' AND hora_alarma<=:hora AND fet='No' "
        "AND codi=:codi ORDER BY hora_alarma, autoindex";
    std::map<qint64, QDateTime>& putOff = watchers().alarmsPutOff_;
    std::erase_if(putOff, [](const auto& entry) { return entry.second <= now(); });
    for (const db::Record& due :
         db::all(dueEntries, {{"data", today()}, {"hora", now().time()}, {"codi", session.codi_usuari}}))
        if (!putOff.contains(due["autoindex"].integer())) return jumps::agendaAlarm(due);
}

void putOffAgendaAlarm(const db::Value& entry, const QDateTime& until) {
    watchers().alarmsPutOff_[entry.integer()] = until;
}

void Watchers::blinkInventoryCaption() {
    // Another desk may have finished the inventory.
    if (!db::scalar("SELECT inventarian FROM 'Configuracio.db'").flag()) return showInventoryMode(false);
    mainWindow_->setWindowTitle(mainWindow_->windowTitle() == inventoryCaption ? noCaption : inventoryCaption);
}

void showInventoryMode(bool running) {
    Watchers& each = watchers();
    if (!running && each.Timer3.isRunning()) each.mainWindow_->setWindowTitle(noCaption);
    each.Timer3.setRunning(running);
    for (const char* name : {"menu_inventariatdedocuments", "menu_finalitzaruninventari"})
        menus().item(name).setAllowed(running);
}

void warnOfEndingServices() {
    for (const db::Record& booking :
         db::all("SELECT * FROM 'Serveis.db' WHERE data=:data AND hora_inici<>'0:00:00'", {{"data", today()}})) {
        const int left = minutesLeft(booking["data"].date(), booking["hora_final"].time(), now());
        const QString subject =
            "El servei:  '" + booking["nomservei"].text() + "'  del lector:  '" + booking["lector"].text();
        const db::Params row{{"autoindex", booking["autoindex"]}};
        if (left < 1 && !booking["avis2"].flag()) {
            ask({.text = subject + "',  ha finalitzat.", .icon = QMessageBox::Critical, .title = confirmationTitle()});
            db::execute("UPDATE 'Serveis' SET avis2='True', avis1='True' WHERE autoindex=:autoindex", row);
        } else if (left <= settings::preavis_serveis() && !booking["avis1"].flag()) {
            ask({.text = subject + "',  està apunt de finalitzar.", .title = confirmationTitle()});
            db::execute("UPDATE 'Serveis' SET avis1='True' WHERE autoindex=:autoindex", row);
        }
    }
}

void watchServicesIfAllowed() {
    watchers().Timer4.setRunning(menuEnabled("menu_gestio_de_serveis"));
}

}  // namespace kelpo
