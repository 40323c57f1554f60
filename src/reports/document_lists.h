#pragma once

#include "platform/printing/report.h"

namespace kelpo {

/// Documents in two columns: the register number with the shelf mark at its right, and the title under them. Without
/// titles, the numbers alone.
Report documentsInTwoColumns(const QString& title, db::Records documents, const QString& numberCaption,
                             bool numbersOnly = false);

}  // namespace kelpo
