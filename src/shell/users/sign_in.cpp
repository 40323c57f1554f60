#include "shell/users/sign_in.h"

#include "library/Unit_modul_dades.h"
#include "library/rights.h"
#include "library/session.h"
#include "library/settings.h"
#include "shell/cover/Unit_caratula.h"
#include "shell/frame/application_folder.h"
#include "shell/frame/menus.h"
#include "shell/frame/watchers.h"

namespace kelpo {
namespace {

const std::pair<Setting<bool>, const char*> readerItems[] = {
    {settings::m2_sortir, "menu2_sortir"},
    {settings::m2_consultes, "menu2_consultes"},
    {settings::m2_la_meva_fitxa, "menu2_la_meva_fitxa"},
    {settings::m2_que_llegir, "menu2_que_llegir"},
    {settings::m2_sollicitud, "menu2_sollicitud"},
    {settings::m2_cartes, "menu2_cartes"},
};

const std::pair<Preference<bool>, const char*> startUpWindows[] = {
    {preferences::iniciar_consultes, "menu_consulta_de_documents"},
    {preferences::iniciar_registre_volums, "menu_registre"},
    {preferences::iniciar_registre_lectors, "menu_registre_de_lectors"},
    {preferences::iniciar_prestecs, "menu_prestec2"},
    {preferences::iniciar_devolucions, "menu_devolucio"},
    {preferences::iniciar_control_reserves, "menu_control_de_reserves"},
    {preferences::iniciar_no_devolucions, "menu_control_de_no_devolucions"},
    {preferences::iniciar_serveis, "menu_gestio_de_serveis"},
};

bool hasUndoneEntriesToday() {
    return db::exists("SELECT fet FROM 'Agenda.db' WHERE data=:data AND fet='No' AND codi=:codi",
                      {{"data", today()}, {"codi", session.codi_usuari}});
}

void openStartUpWindows() {
    // One window that fails to open must not keep the user out.
    for (const auto& [wanted, item] : startUpWindows)
        if (wanted()) guarded([name = item] { clickMenu(name); });
    if (preferences::iniciar_agenda() && (!preferences::iniciar_agenda_amb_notes() || hasUndoneEntriesToday()))
        guarded([] { clickMenu("menu_agenda"); });
}

}  // namespace

void lockReaderMenu() {
    for (const auto& [setting, item] : readerItems) menus().item(item).setAllowed(false);
}

void startReaderMode() {
    modul_dades->reloadSettings();
    for (const auto& [setting, item] : readerItems) menus().item(item).setAllowed(setting());
    followApplicationFolder();
    session.codi_usuari.clear();
}

void startAsUser() {
    showInventoryMode(settings::inventarian());
    for (const RightDescription& each : allRights())
        if (!each.menuItem.isEmpty()) menus().item(each.menuItem).setAllowed(each.right());
    setWatching(Watcher::AgendaAlarms, rights::agenda());
    remindOfPendingTasksEvery(preferences::temp_reserva());

    open(form_caratula);
    openStartUpWindows();
    const QDate lastChecks = preferences::data_comp_ini();
    if (!lastChecks.isValid() || lastChecks < today()) {
        form_caratula->startChecks();
    } else {
        watchServicesIfAllowed();
    }
}

void startAsMaster() {
    for (const RightDescription& each : allRights())
        if (!each.menuItem.isEmpty() && each.menuItem != "menu_consultes_sala")
            menus().item(each.menuItem).setAllowed(true);
    // The master too may finish an inventory begun before the program was restarted.
    showInventoryMode(settings::inventarian());
    setWatching(Watcher::AgendaAlarms, true);
    open(form_caratula)->startChecks();
}

}  // namespace kelpo
