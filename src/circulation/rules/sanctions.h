#pragma once

#include <QDateTime>

namespace kelpo {

struct SanctionPolicy {
    bool inUse = true;
    int graceDays = 0;            ///< A loan late by fewer days is only warned about.
    int weekendGraceMinutes = 0;  ///< The same for a weekend loan...
    QTime weekendDeadline;        ///< ...which falls due at this hour.
    int factor = 1;               ///< Days of sanction for each late day.
    int shortest = 1, longest = 1000;

    static SanctionPolicy configured();
};

struct Lateness {
    enum Kind { InTime, Warned, Sanctioned };

    Kind kind = InTime;
    QDate sanctionEnd;

    bool operator==(const Lateness&) const = default;
};

/// Judges a return made at that moment. A running sanction is prolonged, not replaced, and every late day counts; the
/// bounds then hold for all that remains of it.
Lateness CalcularSancio(QDate due, bool isWeekendLoan, QDate runningSanction, const QDateTime& moment,
                        const SanctionPolicy& policy);

void AplicarSancio(const QString& card, QDate end);

}  // namespace kelpo
