#pragma once

#include <optional>

#include "library/availability.h"
#include "platform/database/database.h"

/// The rows of Prestecs.db. A row is a loan when it has a loan date, a reservation until then, and open until it is
/// returned. The open rows of a document, oldest first, are its queue.
namespace kelpo {

using LoanId = int;

/// The library's rules do not allow it. Nothing has been written.
class Refusal : public Error {
public:
    using Error::Error;
};

/// What the rules need of a document.
struct LendableDocument {
    QString number, support;
    Availability availability = Availability::Unknown;
    bool underReview = false;
};

std::optional<LendableDocument> findLendableDocument(const QString& number);

struct Loan {
    LoanId id = 0;
    QString number, card;
    QDate lent, due;
    bool isOpen = false;
    int renewals = 0, mostRenewals = 0;

    bool isReservation() const { return !lent.isValid(); }
};

using LoanQueue = std::vector<Loan>;

/// The whole row; a missing one when it is gone.
db::Record storedLoanRow(LoanId id);
/// Nothing when the row has ended or is gone.
std::optional<Loan> findOpenRow(LoanId id);
LoanQueue queueOf(const QString& number);
std::optional<Loan> runningLoanOf(const QString& number);

/// Whether the lists show a loan in red. A weekend loan turns a minute after the hour at which it falls due.
bool showsAsOverdue(QDate due, Availability availability, const QDateTime& moment);

/// Leaves no trace of it in the reader's history.
void deleteLoanRow(LoanId id);

/// The row of Prestabilitat.db for the reader's category and a support; a missing one when the pair has no rule.
db::Record loanRuleFor(const QString& card, const QString& support);

}  // namespace kelpo
