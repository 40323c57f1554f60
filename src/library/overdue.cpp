#include "library/overdue.h"

#include "library/settings.h"
#include "platform/system/clock.h"

namespace kelpo {
namespace {

const QString excessive = runningLoan() + " AND data_darrer_avis<:limit AND n_avis=:reminders";

/// `n_avis` is a text.
QString allReminders() {
    return QString::number(settings::n_cartes_reclamacio());
}

db::Params excessiveLimits() {
    return {{"limit", today().addDays(-settings::passar_a_moros())}, {"reminders", allReminders()}};
}

}  // namespace

db::Params reminderLimits() {
    return {{"reminders", allReminders()},
            {"first_limit", today().addDays(-settings::primera_carta_reclamacio())},
            {"next_limit", today().addDays(-settings::segones_cartes_reclamacio())}};
}

bool isAnyReminderDue() {
    return db::exists("SELECT nregistre FROM 'Prestecs.db' WHERE " + reminderIsDue, reminderLimits());
}

db::Records loansDueAReminder(const QString& card) {
    db::Params params = reminderLimits();
    params.emplace_back("dni", card);
    return db::all(
        "SELECT D.titol, D.suport, D.signatura, L.cognoms, L.nom, A.* FROM 'Prestecs.db' A, 'Documents.db' D, 'Lectors.db' L "
        "WHERE D.nregistre=A.nregistre AND L.dni=A.dni AND " +
            reminderIsDue + (card.isEmpty() ? "" : " AND A.dni=:dni") + " ORDER BY A.dni, A.nregistre",
        params);
}

db::Records excessiveDelays() {
    return db::all(
        "SELECT A.dataretorn, C.titol, A.dni, A.nregistre, D.cognoms, D.nom, C.signatura "
        "FROM 'Prestecs.db' A, 'Documents.db' C, 'Lectors.db' D WHERE D.dni=A.dni AND C.nregistre=A.nregistre AND " +
            excessive + " ORDER BY D.cognoms, D.nom, A.dni, A.nregistre",
        excessiveLimits());
}

bool isAnyExcessiveDelayUnmarked() {
    return db::exists("SELECT nregistre FROM 'Prestecs.db' WHERE avismoros=false AND " + excessive, excessiveLimits());
}

void markExcessiveDelays() {
    db::execute("UPDATE 'Prestecs.db' SET avismoros=true WHERE avismoros=false AND " + excessive, excessiveLimits());
}

}  // namespace kelpo
