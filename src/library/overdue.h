#pragma once

#include "library/records.h"
#include "platform/database/database.h"

/// A late loan gets `n_cartes_reclamacio` reminders; `passar_a_moros` days after the last, its delay is excessive.
namespace kelpo {

/// A condition on a row of Prestecs.db, with the parameters of `reminderLimits`. Both comparisons of days are strict.
inline const QString reminderIsDue =
    runningLoan() +
    " AND avismoros=false AND n_avis<:reminders "
    "AND ((n_avis='0' AND dataretorn<:first_limit) OR (n_avis>'0' AND data_darrer_avis<:next_limit))";
db::Params reminderLimits();

bool isAnyReminderDue();
/// Of one reader or, without a card, of all; with their documents and readers, by card and register number.
db::Records loansDueAReminder(const QString& card = {});

/// By reader, whether they are already marked or not.
db::Records excessiveDelays();
bool isAnyExcessiveDelayUnmarked();
/// Marked loans get no more reminders, and drop out of the lists of overdue loans.
void markExcessiveDelays();

}  // namespace kelpo
