#pragma once

#include "platform/database/database.h"

/// A late loan gets `n_cartes_reclamacio` reminders; `passar_a_moros` days after the last, its delay is excessive.
namespace kelpo {

bool isAnyReminderDue();

/// By reader, whether they are already marked or not.
db::Records excessiveDelays();
bool isAnyExcessiveDelayUnmarked();
/// Marked loans get no more reminders, and drop out of the lists of overdue loans.
void markExcessiveDelays();

}  // namespace kelpo
