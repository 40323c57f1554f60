#pragma once

#include "platform/database/database.h"

namespace kelpo {

/// Old rows that a purge removes by a day: those whose date is before it. Each removal is one transaction that
/// selects its rows again, so it removes exactly what the same count gives at that moment.
struct DatedRows {
    /// The rows that the window shows as its total, and the oldest of their days (invalid when there are none).
    std::function<int()> total;
    std::function<QDate()> oldest;
    std::function<int(QDate before)> count;
    std::function<int(QDate before)> remove;
};

/// Agenda entries that are done. Those still to do are never removed.
DatedRows doneAgendaEntries();
/// The daily counters, and the past uses of the services with them.
DatedRows dailyStatistics();
/// The closed loans, reservations and consultations. Open rows, and closed rows of any other shape, stay.
DatedRows loanHistory();

/// The copies of sent letters beyond the newest `kept`: their number, and their removal.
int lettersBeyond(int kept);
int removeLettersBeyond(int kept);

/// The readers whose card lapsed long ago and who have nothing out, and their removal with their loan history and the
/// copies of the letters sent to them.
int longExpiredReaderCount();
int removeLongExpiredReaders();

}  // namespace kelpo
