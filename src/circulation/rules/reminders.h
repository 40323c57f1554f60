#pragma once

#include "circulation/rules/undo.h"

/// A loan's `n_avis` counts its reminders, and `data_darrer_avis` is the day of the last.
namespace kelpo {

/// Records one more reminder on each listed loan, in one transaction, and gives what it changed. A loan that another
/// desk has ended, renewed or claimed since it was listed is left alone.
std::vector<LoanAction> RegistrarReclamacio(const db::Records& loans);
/// Takes them back, except on loans whose reminders have changed since.
void undoReminders(const std::vector<LoanAction>& reminders);
void emptyReminderLog();

/// Takes back the reminder of which this is the copy, and deletes the copy. No table holds the day of the reminder
/// before it, so the loan's own date takes its place.
void undoCopiedReminder(const db::Record& copy);
void deleteCopy(const db::Record& copy);

}  // namespace kelpo
