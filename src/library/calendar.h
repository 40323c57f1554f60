#pragma once

#include <QDate>
#include <QSet>
#include <array>

namespace kelpo {

/// The days on which the library opens, as they were when it was loaded.
class Calendar {
public:
    /// From Monday to Sunday.
    using ClosedWeekdays = std::array<bool, 7>;

    Calendar(ClosedWeekdays closedWeekdays, QSet<QDate> holidays)
        : closedWeekdays_(closedWeekdays), holidays_(std::move(holidays)) {}
    /// The stored weekday flags and holidays. A yearly holiday counts only on the date that it now holds.
    static Calendar load();

    bool isOpen(QDate day) const;
    /// The first open day on or after that one; the day itself when the library never opens.
    QDate nextOpenDay(QDate day) const;

private:
    ClosedWeekdays closedWeekdays_;
    QSet<QDate> holidays_;
};

/// The settings that say whether the library is closed, from Monday to Sunday.
inline constexpr std::array closedWeekdayColumns{"fdilluns",   "fdimarts",  "fdimecres", "fdijous",
                                                 "fdivendres", "fdissabte", "fdiumenge"};

/// The first open day on or after that one. For many dates, load a Calendar once.
QDate SeguentDiaObert(QDate day);

/// Moves each open loan that falls due on a closed day, overdue ones too, to the next open day.
void moveDueDatesToOpenDays();

}  // namespace kelpo
