#include "shell/watchers.h"

#include "library/services.h"
#include "library/session.h"
#include "library/settings.h"
#include "shell/cover/Unit_caratula.h"
#include "shell/jumps.h"

namespace kelpo {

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
