#include "circulation/rules/returns.h"

#include "platform/system/clock.h"

namespace kelpo {
namespace {

QDate sanctionOf(const QString& card) {
    return db::scalar("SELECT datasancio FROM 'Lectors.db' WHERE dni=:card", {{"card", card}}).date();
}

}  // namespace

Lateness latenessOf(const Loan& loan) {
    if (loan.isReservation() || !loan.due.isValid()) return {};
    const std::optional<LendableDocument> document = findLendableDocument(loan.number);
    return CalcularSancio(loan.due, document && document->availability == Availability::Weekend, sanctionOf(loan.card),
                          now(), SanctionPolicy::configured());
}

std::optional<LoanReturn> FerDevolucio(LoanId id, bool maySanction) {
    return db::transaction([&]() -> std::optional<LoanReturn> {
        const std::optional<Loan> loan = findOpenRow(id);
        if (!loan) return {};
        LoanReturn done{changeLoanRow(id, {{"retornat", "Si"}, {"d_retornat", today()}}), latenessOf(*loan)};
        if (maySanction && done.lateness.kind == Lateness::Sanctioned) {
            done.action.sanction = {sanctionOf(loan->card), done.lateness.sanctionEnd};
            AplicarSancio(loan->card, done.lateness.sanctionEnd);
        }
        return done;
    });
}

bool passesToNextReader(const Loan& ended) {
    const LoanQueue queue = queueOf(ended.number);
    return !queue.empty() && queue.front().id > ended.id;
}

}  // namespace kelpo
