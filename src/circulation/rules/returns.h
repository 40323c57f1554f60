#pragma once

#include "circulation/rules/sanctions.h"
#include "circulation/rules/undo.h"

namespace kelpo {

/// What returning that row now would mean for its reader. A reservation is never late.
Lateness latenessOf(const Loan& loan);

struct LoanReturn {
    LoanAction action;
    Lateness lateness;
};

/// Ends a loan or a reservation today and, if it `maySanction`, writes the sanction in the same transaction. Nothing
/// when the row has ended or gone meanwhile.
std::optional<LoanReturn> FerDevolucio(LoanId id, bool maySanction = true);

/// Whether the row that has just ended was ahead of all who still wait for its document.
bool passesToNextReader(const Loan& ended);

}  // namespace kelpo
