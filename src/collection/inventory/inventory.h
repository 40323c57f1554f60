#pragma once

#include "platform/database/data_set.h"

namespace kelpo {

/// The inventory as the settings row holds it now: another desk may have started or finished one since the settings
/// were last read.
struct InventoryState {
    bool running = false;
    bool finished = false;  ///< Stored as ended; a library that never ran one has neither.
    QDate started;          ///< Of the running inventory, or of the last one; invalid before the first.
    QString prefix;         ///< The shelf marks that a partial inventory covers begin with it; empty for a total one.
};
InventoryState storedInventory();

/// Forgets the scans and incidents of the last inventory and starts a new one today.
void startInventory(const QString& prefix);

/// Whether a shelf mark lies inside an inventory: its first characters are the prefix, capitals and all.
bool isWithinInventory(const QString& signature, const QString& prefix);

/// The document as the scan looks it up; a missing record when it is not registered.
db::Record scannedDocument(const QString& number);
/// Keeps one scan, as it is made. False, and nothing kept, when no inventory runs by then.
bool storeScan(const QString& number);
void markUnderReview(const QString& number);
/// One of the scans of that number goes; the others stay.
void removeOneScan(const QString& number);

/// Says which step it is on.
using FinishProgress = std::function<void(const QString& step)>;
inline constexpr int finishSteps = 14;

/// Ends the running inventory in one transaction: adds the documents that moved or were registered since it
/// started, and writes its incidents and its results row. Gives the row, or nothing and writes nothing when no
/// inventory runs.
std::optional<db::Record> finishInventory(const FinishProgress& progress = {});

/// The incidents, by the options of the results' print: "falta", "Repetit", "Baixa" and "No registrat".
db::Records inventoryIncidents(const QString& incident);
/// Whether the incidents kept now are those of this results row. They are the last inventory's, from its finish to the
/// next start, while its row is there; `isLast` tells that no row came after this one.
bool areIncidentsOf(const db::Record& results, bool isLast);
/// Deletes the current row of the results, in one transaction with the settings: once the last inventory's row is
/// gone, its incidents are no row's, even the one of an inventory finished the same day before it.
void removeResults(db::DataSet& results);

}  // namespace kelpo
