#pragma once

#include "circulation/rules/undo.h"

namespace kelpo {

enum class RenewalVerdict { Allowed, AllowedThoughReserved, NotOnLoan, NoMore, Reserved, TooEarly };

struct RenewalPolicy {
    bool always = false;  ///< Also when the document is reserved, and at any day and hour.
    int daysBefore = 0;   ///< How long before the due date renewing becomes possible...
    QTime fromHour;       ///< ...and from what hour of that first day.

    static RenewalPolicy configured();
};

RenewalVerdict ProrrogaPermesa(QDate due, bool isReserved, const QDateTime& moment, const RenewalPolicy& policy);

struct Renewal {
    RenewalVerdict verdict;
    std::optional<LoanAction> action;  ///< When the loan was renewed.
    bool isReduced = false;

    /// What the staff must be told, renewed or not; it may be empty. The lists of loans word it `tersely`.
    QString message(bool tersely = false) const;
    QString banner() const { return isReduced ? "Pròrroga reduïda !!" : "Prorrogat !!"; }
};

/// Checks and renews in one transaction. The days count from the old due date, and the reminders start again.
Renewal FerProrroga(LoanId id);

}  // namespace kelpo
