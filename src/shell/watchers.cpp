#include "shell/watchers.h"

#include "library/services.h"
#include "library/session.h"
#include "library/settings.h"
#include "shell/cover/Unit_caratula.h"
#include "shell/jumps.h"

namespace kelpo {
namespace {

Timer& timerOf(Watcher watcher) {
    switch (watcher) {
        case Watcher::PendingTasks: return form_kelpo->Timer1;
        case Watcher::AgendaAlarms: return form_kelpo->Timer2;
        case Watcher::InventoryCaption: return form_kelpo->Timer3;
        case Watcher::EndingServices: return form_kelpo->Timer4;
    }
    Q_UNREACHABLE();
}

struct Pauses {
    int count = 0;
    bool wasRunning = false;
};

Pauses& pausesOf(Watcher watcher) {
    static std::array<Pauses, 4> pauses;
    return pauses[size_t(watcher)];
}

}  // namespace

WatcherPause::WatcherPause(Watcher watcher, Resume resume) : watcher_(watcher), resume_(resume) {
    Pauses& pauses = pausesOf(watcher_);
    if (pauses.count++ == 0) pauses.wasRunning = timerOf(watcher_).isRunning();
    timerOf(watcher_).stop();
}

WatcherPause::WatcherPause(Watcher watcher, Resume resume, Form& window) : WatcherPause(watcher, resume) {
    window.closed.connect(&window, [this] { end(); });
}

void WatcherPause::end() {
    if (!std::exchange(held_, false) || --pausesOf(watcher_).count > 0 || !form_kelpo) return;
    Timer& timer = timerOf(watcher_);
    switch (resume_) {
        case AsItWas: timer.setRunning(pausesOf(watcher_).wasRunning); break;
        case Afresh: timer.start(); break;
        case IfAllowed: form_kelpo->watchServicesIfAllowed(); break;
    }
}

void setWatching(Watcher watcher, bool running) {
    timerOf(watcher).setRunning(running);
}

void restartWatching(Watcher watcher) {
    timerOf(watcher).start();
}

void remindOfPendingTasks() {
    if (Desktop::instance()->forms().size() < 2 || !form_caratula || form_caratula->tasks().isEmpty()) return;
    inform("Hi han tasques de gestió pendents de realitzar.");
    if (form_kelpo->Timer1.isRunning()) form_kelpo->Timer1.start();
}

void pollAgendaAlarms() {
    const db::Record due = db::first(
        "SELECT * FROM 'Agenda.db' WHERE data=:data AND alarma_activa='True' AND hora_alarma<=:hora AND fet='No' AND codi=:codi",
        {{"data", today()}, {"hora", now().time()}, {"codi", session.codi_usuari}});
    if (due) jumps::agendaAlarm(due);
}

namespace {

const QString inventoryCaption = "  ***  Mode inventari  ***";
// An empty title would make the desktop show the program's name instead of nothing.
const QString noCaption = " ";

}  // namespace

void blinkInventoryCaption() {
    // Another desk may have finished the inventory.
    if (!db::scalar("SELECT inventarian FROM 'Configuracio.db'").flag()) return showInventoryMode(false);
    form_kelpo->setWindowTitle(form_kelpo->windowTitle() == inventoryCaption ? noCaption : inventoryCaption);
}

void showInventoryMode(bool running) {
    if (!running && form_kelpo->Timer3.isRunning()) form_kelpo->setWindowTitle(noCaption);
    form_kelpo->Timer3.setRunning(running);
    for (const char* name : {"menu_inventariatdedocuments", "menu_finalitzaruninventari"})
        form_kelpo->item(name).setAllowed(running);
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

}  // namespace kelpo
