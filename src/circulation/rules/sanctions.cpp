#include "circulation/rules/sanctions.h"

#include "library/settings.h"

namespace kelpo {
namespace {

/// A shade under a minute, so that a return at the very end of the grace is already sanctioned.
constexpr double daysPerMinute = 0.000694444;
constexpr double millisecondsPerDay = 24 * 60 * 60 * 1000;

}  // namespace

SanctionPolicy SanctionPolicy::configured() {
    return {.inUse = settings::sancionar(),
            .graceDays = settings::ofset_sancio(),
            .weekendGraceMinutes = settings::ofset_sancio_cp(),
            .weekendDeadline = settings::hora_final_cp(),
            .factor = settings::factor_san(),
            .shortest = settings::sancio_min(),
            .longest = settings::sancio_max()};
}

Lateness CalcularSancio(QDate due, bool isWeekendLoan, QDate runningSanction, const QDateTime& moment,
                        const SanctionPolicy& policy) {
    const QDate day = moment.date();
    const qint64 daysLate = due.daysTo(day);
    const double pastDeadline = daysLate + policy.weekendDeadline.msecsTo(moment.time()) / millisecondsPerDay;
    if (isWeekendLoan ? pastDeadline <= 0 : daysLate <= 0) return {Lateness::InTime};

    const bool withinGrace =
        isWeekendLoan ? pastDeadline < policy.weekendGraceMinutes * daysPerMinute : daysLate < policy.graceDays;
    if (!policy.inUse || withinGrace) return {Lateness::Warned};

    const qint64 remaining = std::max<qint64>(day.daysTo(runningSanction), 0);
    const qint64 days = remaining + (isWeekendLoan ? daysLate + 1 : daysLate) * policy.factor;
    // Where the two bounds cross, the longest wins.
    return {Lateness::Sanctioned,
            day.addDays(std::min<qint64>(std::max<qint64>(days, policy.shortest), policy.longest))};
}

void AplicarSancio(const QString& card, QDate end) {
    db::execute("UPDATE 'Lectors.db' SET datasancio=:until WHERE dni=:card", {{"until", end}, {"card", card}});
}

}  // namespace kelpo
