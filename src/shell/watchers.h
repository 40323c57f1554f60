#pragma once

/// The periodic work of the main window's four timers.
namespace kelpo {

void remindOfPendingTasks();
void pollAgendaAlarms();
void blinkInventoryCaption();
/// While an inventory runs the caption blinks, and its scan and finish may be opened.
void showInventoryMode(bool running);
void warnOfEndingServices();

}  // namespace kelpo
