#include "reports/inventory_reports.h"

namespace kelpo {

QString inventoryKind(const db::Record& results) {
    const QString prefix = results["signatura"].text();
    return prefix.isEmpty() ? "Total" : "Parcial per signatura: " + prefix;
}

}  // namespace kelpo
