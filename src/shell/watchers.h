#pragma once

/// The periodic work of the main window's four timers.
namespace kelpo {

void remindOfPendingTasks();
void pollAgendaAlarms();
void blinkInventoryCaption();
void warnOfEndingServices();

}  // namespace kelpo
