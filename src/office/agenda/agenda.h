#pragma once

#include <array>

#include "platform/base/signal.h"
#include "platform/database/database.h"

/// Each member of staff's agenda: entries of one day, once or again by day, week or month.
namespace kelpo {

/// How `programacio` codes an entry's recurrence.
enum AgendaSchedule { Once = 0, Daily = 1, Weekly = 2, Monthly = 3 };

/// `d1` to `d12`: Monday to Sunday for a weekly entry, January to December for a monthly one.
std::array<bool, 12> scheduleFlags(const db::Record& entry);

/// The day of the entry's next occurrence; nothing for a one-off entry, or when no weekday or month is ticked.
std::optional<QDate> nextOccurrenceOf(const db::Record& entry);

/// Marks a pending entry done and, if it recurs, writes its next occurrence: a copy on the next day by its rule.
/// An entry that is gone or already done is left alone, and gives false.
bool markDone(const db::Value& entry);
void markPending(const db::Value& entry);
void removeEntry(const db::Value& entry);

/// An alarm changed an entry: the day views read theirs again.
inline Signal<> agendaChanged;

/// What the entry editor writes.
struct AgendaEntry {
    QDate day;
    QString activity;
    std::optional<QTime> time, alarm;
    AgendaSchedule schedule = Once;
    int every = 1;
    std::array<bool, 12> flags{};
};

/// "La meva agenda", "Totes les agendes", or a user's code; empty for an entry in every agenda.
inline const QString ownAgenda = "La meva agenda", allAgendas = "Totes les agendes";

/// Writes the entry for the chosen owners, in place of the one that was edited, if any. Refuses an owner that is
/// nobody's code. With no users, "Totes les agendes" writes it for the current user.
void writeEntry(const AgendaEntry& entry, const QString& owner, const std::optional<db::Value>& replacing);

/// Five minutes on, but never past the end of the entry's day.
QTime snoozedUntil(QTime time);

}  // namespace kelpo
