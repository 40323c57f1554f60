#pragma once

/// What follows from who is at the desk: the menus, the timers and the windows that open by themselves.
namespace kelpo {

/// At the login nothing of the reader's menu can be used.
void lockReaderMenu();
void startReaderMode();

// These two are for the code that has just become the current one.
void startAsUser();
void startAsMaster();

}  // namespace kelpo
