#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "library/availability.h"

/// Estadistiques.db holds one row of counters for each day. Nothing writes them while the library works: they are
/// counted afterwards, so an old day gets its own movements but today's states.
namespace kelpo {

/// Told how far a run of days has gone: the day at hand (the first while the tables are read), and the steps done of
/// all the steps.
using DayProgress = std::function<void(QDate day, int done, int steps)>;

/// Replaces the rows from that day on with those up to today, in one transaction. `loansBefore` is the running total
/// of loans before that day. A day after today changes nothing.
void recomputeCountersFrom(QDate first, int loansBefore, const DayProgress& progress = {});

/// Recomputes the stored days from the chosen one on. The days before it stay as they are and their total goes on; a
/// day after the last stored one is reached from the day after that row, so that no day is left out.
void recalculateCountersFrom(QDate chosen, const DayProgress& progress = {});

/// Computes the last stored day again, since it went on after it was counted, and adds the days since.
void updateCounters(const DayProgress& progress = {});

/// A counter of Estadistiques.db: its column, its captions on the screen and in the print under the heading of its
/// group, the item that picks it for a chart and the chart's title; and for the documents of one availability, that.
struct DailyCounter {
    QString group, onScreen, inPrint, column, chartItem, chartTitle;
    std::optional<Availability> availability;
};
/// The counters of a day, in the order in which they are shown, by group: "Préstecs i devolucions", "Lectors" and
/// "Documents".
const std::vector<DailyCounter>& dailyCounters();

/// Loans out for each reader, cut to five characters.
QString loansPerReader(int loansOut, int readers);

}  // namespace kelpo
