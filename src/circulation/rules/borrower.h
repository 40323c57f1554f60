#pragma once

#include "circulation/rules/loans.h"

namespace kelpo {

enum class ReaderStatus { Clear, Expired, Disabled, Overdue, Sanctioned, AtLimit };

/// A reader as the desks see him.
struct Borrower {
    QString card, name, category;
    int mostDocuments = 0;
    QDate expiry, sanctionEnd;
    bool disabled = false, hasNotices = false;
    int runningLoans = 0, overdueLoans = 0;
    ReaderStatus status = ReaderStatus::Clear;

    /// He can only bring documents back.
    bool isBarred() const { return status == ReaderStatus::Expired || status == ReaderStatus::Disabled; }
    bool mayBorrow() const { return status == ReaderStatus::Clear; }
    bool mayReserve() const { return mayBorrow() || status == ReaderStatus::AtLimit; }

    /// Both are empty for a reader who may borrow.
    QString statusText() const;
    QString warning() const;
};

/// The five checks, in order; the first that applies decides.
ReaderStatus statusOf(const Borrower& reader, QDate day);

/// As he stands today. Nothing for an unknown card or the anonymous reader; a category that is gone allows no loan.
std::optional<Borrower> findBorrower(const QString& card);

/// "3   Llibre", for each support.
QStringList loanLimitsOf(const QString& category);

}  // namespace kelpo
