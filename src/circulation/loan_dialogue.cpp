#include "circulation/loan_dialogue.h"

#include "circulation/notices/Unit_avis.h"
#include "circulation/rules/borrower.h"
#include "circulation/rules/renewals.h"
#include "circulation/rules/returns.h"
#include "library/settings.h"

namespace kelpo {

std::optional<LoanAction> returnAndTell(const Loan& loan, SanctionQuestion question) {
    const Lateness foreseen = settings::preguntar_sancionar() ? latenessOf(loan) : Lateness();
    const bool asks = foreseen.kind == Lateness::Sanctioned;
    const QString proposal = "Voleu aplicar la sanció fins el " + dateText(foreseen.sanctionEnd) + '?';
    const bool agreed = !asks || (question == SanctionQuestion::InABox ? confirm(proposal) : acceptsProposal(proposal));

    const std::optional<LoanReturn> done = FerDevolucio(loan.id, agreed);
    if (!done) return {};
    if (done->lateness.kind == Lateness::InTime) return done->action;

    const QString reader = "El lector '" + findBorrower(loan.card).value_or(Borrower{.name = loan.card}).name + "' ";
    if (done->lateness.kind == Lateness::Warned) MostrarAvis(reader + "ha tornat el document amb retard.");
    if (const auto& sanction = done->action.sanction) {
        const QString news =
            reader + "ha estat sancionat per retarts en la devolució fins el dia " + dateText(sanction->after) + '.';
        if (!asks) MostrarAvis(news);
        if (asks && question == SanctionQuestion::InABox) inform(news);
    }
    return done->action;
}

std::optional<LoanAction> renewListedLoan(const db::Record& listed, Banner& banner) {
    if (const auto reader = findBorrower(listed["dni"].text()); reader && reader->disabled) {
        alert("Aquest lector està deshabilitat.");
        return {};
    }
    const Renewal renewal = FerProrroga(listed["autoindex"].integer());
    if (const QString message = renewal.message(true); !message.isEmpty()) warn(message);
    if (renewal.action) banner.say(renewal.banner(), theme::blue);
    return renewal.action;
}

void undoAndTell(std::optional<LoanAction>& action, Banner& banner) {
    try {
        undoLoanAction(*action);
        action.reset();
        banner.say("Acció desfeta !!", theme::yellow);
    } catch (const Refusal& refusal) {
        action.reset();
        MostrarAvis(refusal.message());
    }
}

QColor loanColour(const db::Record& row) {
    if (row["retornat"].text() == "Si") return theme::blue;
    if (row["dataretorn"].isBlank()) return theme::green;
    const Availability availability = availabilityNamed(row["disponibilitat"].text());
    return showsAsOverdue(row["dataretorn"].date(), availability, now()) ? theme::red : QColor();
}

}  // namespace kelpo
