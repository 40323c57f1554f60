#pragma once

#include "platform/database/value.h"

namespace kelpo {

/// A condition on a row of Prestecs.db: a loan that is out, neither returned nor a reservation (which has no loan
/// date yet).
inline const QString runningLoan = "retornat='No' AND NOT datapreste IS NULL";

/// The anonymous reader is none.
bool readerExists(const QString& card);

/// The open loan of a document, the first lent when it is, by mistake, lent twice; a missing row when it is not on
/// loan. A reservation or a consultation is no loan.
db::Record runningLoanRow(const QString& number);

}  // namespace kelpo
