#include "library/recurrence.h"

namespace kelpo {

std::optional<QDate> nextOccurrence(Recurrence kind, int every, const std::array<bool, 12>& ticked, QDate base) {
    if (!base.isValid()) return std::nullopt;
    switch (kind) {
        case Recurrence::Daily: return base.addDays(every);
        case Recurrence::Weekly:
            if (every != 1) return base.addDays(7LL * every);
            for (int step = 1; step <= 7; ++step) {
                const QDate day = base.addDays(step);
                if (ticked[static_cast<size_t>(day.dayOfWeek() - 1)]) return day;
            }
            return std::nullopt;
        case Recurrence::Monthly: {
            QDate day = base;
            for (int step = 1; step <= 12; ++step) {
                day = day.addMonths(1);
                if (ticked[static_cast<size_t>(day.month() - 1)]) return day;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace kelpo
