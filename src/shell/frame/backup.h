#pragma once

namespace kelpo {

/// The set, from 1 to `sets`, that follows the one used last.
int nextBackupSet(int sets, int last);

/// Starts the script of today's set and does not wait for it. The first backup of a day moves on to the next set.
void startBackup();

}  // namespace kelpo
