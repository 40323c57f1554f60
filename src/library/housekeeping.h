#pragma once

/// What the daily checks put right by themselves. Each is one transaction, and may run any number of times a day.
namespace kelpo {

/// Moves each yearly holiday that has passed to its next date.
void renewYearlyHolidays();
void forgetPastHolidays();
/// Brings every user's undone entries to today, with the day that they were for in front of their text.
void carryOverAgenda();

}  // namespace kelpo
