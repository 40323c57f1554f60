#include "shell/cover/pending_tasks.h"

#include "shell/frame/jumps.h"
#include "shell/frame/menus.h"
#include "shell/frame/signals.h"

namespace kelpo {

void runTask(const QString& task) {
    using namespace tasks;
    static const QHash<QString, QString> menuItems{
        {downloadVersion, "menu_cerca_de_noves_versions"},      {retryVersionCheck, "menu_cerca_de_noves_versions"},
        {manageLapsedReservations, "menu_control_de_reserves"}, {notifyReservations, "menu_control_de_reserves"},
        {purgeStatistics, "menu_eliminacio_estadistiques"},     {claimOverdueLoans, "menu_control_de_no_devolucions"},
        {notifyExpiringCards, "menu_avis_de_carnet_caducat"},   {purgeLoanHistory, "menu_eliminacio_historials"},
        {purgeExpiredReaders, "menu_eliminacio_lectors"},       {greetBirthdays, "menu_felicitacions_aniversari"},
        {changeCategories, "menu_canvi_de_categoria"},          {purgeAgenda, "menu_eliminacio_agenda"},
        {purgeLetterCopies, "menu_eliminacio_duplicats"},       {readDirectorsMail, "menu_bustia_cartes_al_director"},
    };
    if (menuItems.contains(task)) clickMenu(menuItems[task]);
    if (task == listExcessiveDelays) jumps::excessiveDelaysListing();
    if (task == addHolidays) jumps::configurationSection("Festius");
    if (task == claimPeriodicals) jumps::periodicalClaims();
}

void AfegirTascaPendent(const QString& task) {
    taskPending(task);
}

}  // namespace kelpo
