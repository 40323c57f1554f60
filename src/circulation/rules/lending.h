#pragma once

#include "circulation/rules/borrower.h"
#include "circulation/rules/undo.h"
#include "library/calendar.h"

namespace kelpo {

/// What it means when a reader presents a document.
struct LendingDecision {
    enum Step { Refuse, RefuseAndReview, Lend, LendReserved, Renew, Reserve };

    Step step;
    QString refusal;
    LoanId ownRow = 0;  ///< His reservation, or the loan to renew.
};

LendingDecision decideLending(const Borrower& reader, const LendableDocument& document, const LoanQueue& queue);

/// On a closed day, and after the starting hour on the eve of one.
bool PermetreCapDeSetmana(const Calendar& calendar, const QDateTime& moment, QTime startingHour);

// Each of these decides again inside its own transaction, and throws a Refusal if another desk got there first.
LoanAction FerPrestec(const QString& card, const QString& number);
LoanAction PrestarReserva(const QString& card, const QString& number);
LoanAction FerReserva(const QString& card, const QString& number);

/// Somebody has asked for a document that is not catalogued yet.
void sendToReview(const QString& number);

}  // namespace kelpo
