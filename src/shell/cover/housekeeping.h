#pragma once

/// What the daily checks put right by themselves. Each is one transaction, and may run any number of times a day.
namespace kelpo {

/// Ends the reservations that were not collected in time, and notes the documents that go back to their shelves.
void endLapsedReservations();
/// Moves each yearly holiday that has passed to its next date.
void renewYearlyHolidays();
void forgetPastHolidays();
/// Brings every user's undone entries to today, with the day that they were for in front of their text.
void carryOverAgenda();

}  // namespace kelpo
