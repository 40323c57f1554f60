#pragma once

#include "circulation/rules/undo.h"
#include "platform/forms/controls/banner.h"
#include "platform/forms/kit.h"

/// What the windows that lend and take back say to the librarian in the same way.
namespace kelpo {

enum class SanctionQuestion { InABox, InTheAlert };

/// Asks about the sanction if that is configured, ends the row, and tells of the delay. Nothing when another desk has
/// ended it meanwhile.
std::optional<LoanAction> returnAndTell(const Loan& loan, SanctionQuestion question);

/// The renewal from a list of many readers' loans: it refuses a disabled reader, and speaks in plain boxes.
std::optional<LoanAction> renewListedLoan(const db::Record& listed, Banner& banner);

/// Takes the action back and says so, or warns that it is too late. Either way it cannot be undone again.
void undoAndTell(std::optional<LoanAction>& action, Banner& banner);

/// Blue when it has ended, green for a reservation, red when it is overdue. The row has its `disponibilitat`.
QColor loanColour(const db::Record& row);

}  // namespace kelpo
