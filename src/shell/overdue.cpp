#include "shell/overdue.h"

#include "platform/system/clock.h"
#include "shell/settings.h"

namespace kelpo {
namespace {

const QString excessive = "retornat='No' AND NOT datapreste IS NULL AND data_darrer_avis<:limit AND n_avis=:reminders";

/// `n_avis` is a text.
QString allReminders() {
    return QString::number(settings::n_cartes_reclamacio());
}

db::Params excessiveLimits() {
    return {{"limit", today().addDays(-settings::passar_a_moros())}, {"reminders", allReminders()}};
}

}  // namespace

bool isAnyReminderDue() {
    return db::exists(
        "SELECT nregistre FROM 'Prestecs.db' "
        "WHERE retornat='No' AND avismoros=false AND NOT datapreste IS NULL AND n_avis<:reminders "
        "AND ((n_avis='0' AND dataretorn<:first_limit) OR (n_avis>'0' AND data_darrer_avis<:next_limit))",
        {{"reminders", allReminders()},
         {"first_limit", today().addDays(-settings::primera_carta_reclamacio())},
         {"next_limit", today().addDays(-settings::segones_cartes_reclamacio())}});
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
