#pragma once

#include "platform/printing/report.h"

namespace kelpo {

/// Two columns of loans under their readers' names. The captions are those of the register number, the shelf mark, the
/// due date and the title.
Report lateLoansByReader(const QString& title, const db::Records& loans, const QStringList& captions);

}  // namespace kelpo
