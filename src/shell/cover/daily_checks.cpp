#include "shell/cover/daily_checks.h"

#include "library/calendar.h"
#include "library/housekeeping.h"
#include "library/overdue.h"
#include "library/periodicals_due.h"
#include "library/readers_due.h"
#include "library/records.h"
#include "library/reservations_due.h"
#include "library/rights.h"
#include "library/services.h"
#include "library/session.h"
#include "library/settings.h"
#include "platform/system/clock.h"
#include "schema/schema.h"
#include "shell/cover/pending_tasks.h"
#include "shell/version/versions.h"

namespace kelpo {
namespace {

constexpr int mostEndedLoans = 50'000, mostAgendaEntries = 10'000, holidaysAheadDays = 30;

/// While the switch is on, for those who hold all the rights. The master holds every one.
std::function<bool()> when(Setting<bool> isOn, std::vector<Right> needed = {}) {
    return [=] { return isOn() && (session.isMaster() || std::ranges::all_of(needed, &Right::operator())); };
}

std::function<QString()> asks(const QString& task, std::function<bool()> isDue) {
    return [=] { return isDue() ? task : QString(); };
}

std::function<QString()> tidies(void (*work)()) {
    return [=] {
        work();
        return QString();
    };
}

QDate yearsAgo(int years) {
    return today().addDays(-365 * years);
}

int rowsIn(const QString& table) {
    return db::count("SELECT COUNT(*) FROM " + db::quoted(table));
}

QString checkVersion() {
    if (settings::data_versio() > today().addDays(-settings::dies_versio())) return {};
    try {
        if (downloadPublishedVersion().isNewerThan(installedVersion())) return tasks::downloadVersion;
        recordVersionChecked();
        return {};
    } catch (const Error&) {
        return tasks::retryVersionCheck;
    }
}

bool hasDocumentsToReshelve() {
    return db::exists("SELECT nregistre FROM 'Reservesanulades.db'");
}

bool hasReservationsToNotify() {
    return db::exists("SELECT A.nregistre FROM 'Prestecs.db' A WHERE " + awaitsNotice);
}

bool hasOldStatistics() {
    return db::exists("SELECT data FROM 'Estadistiques.db' WHERE data<:limit",
                      {{"limit", yearsAgo(settings::midaestadi())}});
}

/// A library that sends no notices takes the readers as told.
bool hasExpiringCardsToNotify() {
    if (settings::avis_carnet_caducat()) return hasExpiringCards();
    markExpiringCardsTold();
    return false;
}

/// The engine steps past the first rows of the history without reading them, and need not count the rest.
bool isLoanHistoryTooLong() {
    return db::exists("SELECT autoindex FROM 'Prestecs.db' WHERE " + returnedRow() + " LIMIT 1 OFFSET :most",
                      {{"most", mostEndedLoans}});
}

bool hasLongExpiredReaders() {
    if (settings::mida_lectors_caducats() < 1) return false;
    const ReaderSelection readers = longExpiredReaders();
    return db::exists("SELECT A.dni " + readers.from, readers.params);
}

bool lacksHolidaysAhead() {
    return !db::exists("SELECT data FROM 'Festius.db' WHERE data>:limit",
                       {{"limit", today().addDays(holidaysAheadDays)}});
}

bool hasUnreadLetters() {
    return db::exists("SELECT llegida FROM 'Cartesdirector.db' WHERE llegida=false");
}

bool hasLatePeriodicals() {
    return db::exists("SELECT isbn " + latePeriodicals, {{"today", today()}});
}

}  // namespace

const std::vector<DailyCheck>& dailyChecks() {
    using namespace settings;
    using namespace rights;
    // clang-format off
    static const std::vector<DailyCheck> checks{
        {2, "Cercant noves versions del programa", when(autocontrol15, {cercar_versions}), checkVersion},
        {3, "Reserves anul·lades", [] { return autocontr1() && anular_res(); }, tidies(endLapsedReservations)},
        {3, "Reserves anul·lades", hasDocumentsToReshelve, [] { return tasks::manageLapsedReservations; }},
        {4, "Reserves per avisar", [] { return session.isMaster() || (autocontr1() && controlreserves()); },
            asks(tasks::notifyReservations, hasReservationsToNotify)},
        {5, "Dades estadístiques", when(autocont12, {actualitzacions, eliminacions}),
            asks(tasks::purgeStatistics, hasOldStatistics)},
        {6, "Documents pendents de retornar", when(autocontr2, {control_de_no_devolucions}),
            asks(tasks::claimOverdueLoans, isAnyReminderDue)},
        {7, "Carnets apunt de caducar", when(autocontr3, {cartes}),
            asks(tasks::notifyExpiringCards, hasExpiringCardsToNotify)},
        {8, "Historial de préstecs", when(autocontr4, {eliminacions}),
            asks(tasks::purgeLoanHistory, isLoanHistoryTooLong)},
        {9, "Lectors amb el carnet caducat", when(autocontr5, {eliminacions}),
            asks(tasks::purgeExpiredReaders, hasLongExpiredReaders)},
        {10, "Devolucions amb retads molt grans", when(autocontr6, {llistats}),
            asks(tasks::listExcessiveDelays, isAnyExcessiveDelayUnmarked)},
        {11, "Felicitacions", when(autocontr7, {cartes}),
            asks(tasks::greetBirthdays, hasPendingBirthdays)},
        {12, "Gestió de dies festius", when(autocontr8), tidies(moveDueDatesToOpenDays)},
        {13, "", when(autocontr8), tidies(renewYearlyHolidays)},
        {14, "", when(autocontr8), tidies(forgetPastHolidays)},
        {15, "", when(autocontr8, {configuracio}), asks(tasks::addHolidays, lacksHolidaysAhead)},
        {16, "Canvi de categories", when(autocontr9, {actualitzacions}),
            asks(tasks::changeCategories, [] { return !dueCategoryChanges().empty(); })},
        {17, "Agenda", when(autocont10, {agenda}), tidies(carryOverAgenda)},
        {17, "", when(autocont10, {agenda, eliminacions}),
            asks(tasks::purgeAgenda, [] { return rowsIn("Agenda.db") > mostAgendaEntries; })},
        {18, "Duplicats de documents", when(autocont11, {eliminacions}),
            asks(tasks::purgeLetterCopies, [] { return rowsIn("Duplicats.db") > duplicats_max(); })},
        {19, "Cartes al director", when(autocont13, {bustiacartesaldirector}),
            asks(tasks::readDirectorsMail, hasUnreadLetters)},
        {21, "Serveis", when(autocontrol16), tidies(freePastServices)},
        {22, "Entrada de publicacions periòdiques", when(autocontrol17, {publicacionsperiodiques}),
            asks(tasks::claimPeriodicals, hasLatePeriodicals)},
    };
    // clang-format on
    return checks;
}

}  // namespace kelpo
