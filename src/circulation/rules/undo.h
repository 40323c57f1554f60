#pragma once

#include "circulation/rules/loans.h"

namespace kelpo {

/// One action on one row: a loan, a reservation, a renewal, a return or a cancellation.
struct LoanAction {
    db::Record before;  ///< Missing when the action added the row.
    db::Record after;

    /// The reader's sanction date, when a return wrote it.
    struct Sanction {
        QDate before, after;
    };
    std::optional<Sanction> sanction;

    LoanId row() const { return after["autoindex"].integer(); }
    QString card() const { return after["dni"].text(); }
};

// These two run inside the transaction that has made their checks.
LoanAction addLoanRow(const db::Params& columns);
LoanAction changeLoanRow(LoanId id, const db::Params& columns);

/// Takes the action back. Throws a Refusal when its row has changed since, or when it would reopen the row of a
/// document that has been lent again. A sanction that somebody has changed since is left alone.
void undoLoanAction(const LoanAction& action);

}  // namespace kelpo
