#include "circulation/rules/loans.h"

#include "library/records.h"
#include "library/settings.h"

namespace kelpo {
namespace {

Loan loanFrom(const db::Record& row) {
    return {.id = row["autoindex"].integer(),
            .number = row["nregistre"].text(),
            .card = row["dni"].text(),
            .lent = row["datapreste"].date(),
            .due = row["dataretorn"].date(),
            .isOpen = row["retornat"].text() == "No",
            .renewals = row["prorrogat"].integer(),
            .mostRenewals = row["max_prorrogues"].integer()};
}

}  // namespace

std::optional<LendableDocument> findLendableDocument(const QString& number) {
    const db::Record row = db::first(
        "SELECT suport, disponibilitat, revisio FROM 'Documents.db' WHERE nregistre=:number", {{"number", number}});
    if (!row) return {};
    return LendableDocument{number, row["suport"].text(), availabilityNamed(row["disponibilitat"].text()),
                            row["revisio"].flag()};
}

db::Record storedLoanRow(LoanId id) {
    return db::first("SELECT * FROM 'Prestecs.db' WHERE autoindex=:id", {{"id", id}});
}

std::optional<Loan> findOpenRow(LoanId id) {
    const Loan loan = loanFrom(storedLoanRow(id));
    return loan.isOpen ? std::optional(loan) : std::nullopt;
}

LoanQueue queueOf(const QString& number) {
    LoanQueue queue;
    for (const db::Record& row :
         db::all("SELECT * FROM 'Prestecs.db' WHERE nregistre=:number AND " + openRow() + " ORDER BY autoindex",
                 {{"number", number}}))
        queue.push_back(loanFrom(row));
    return queue;
}

std::optional<Loan> runningLoanOf(const QString& number) {
    const db::Record row = runningLoanRow(number);
    return row ? std::optional(loanFrom(row)) : std::nullopt;
}

bool showsAsOverdue(QDate due, Availability availability, const QDateTime& moment) {
    if (availability != Availability::Weekend) return due < moment.date();
    return QDateTime(due, settings::hora_final_cp()).addSecs(60) <= moment;
}

void deleteLoanRow(LoanId id) {
    db::execute("DELETE FROM 'Prestecs.db' WHERE autoindex=:id", {{"id", id}});
}

db::Record loanRuleFor(const QString& card, const QString& support) {
    return db::first(
        "SELECT P.* FROM 'Lectors.db' L, 'Prestabilitat.db' P "
        "WHERE L.dni=:card AND P.categoria=L.categoria AND P.suport=:support",
        {{"card", card}, {"support", support}});
}

}  // namespace kelpo
