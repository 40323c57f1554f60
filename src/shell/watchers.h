#pragma once

#include "platform/database/database.h"

/// The periodic work of the main window's four timers.
namespace kelpo {

void remindOfPendingTasks();
void pollAgendaAlarms();
void blinkInventoryCaption();
void warnOfEndingServices();

/// The current user's undone entries of today whose alarm time has come.
db::Records dueAgendaAlarms();

}  // namespace kelpo
