#include "circulation/rules/renewals.h"

#include "library/calendar.h"
#include "library/settings.h"
#include "platform/system/clock.h"

namespace kelpo {

using enum RenewalVerdict;

RenewalPolicy RenewalPolicy::configured() {
    return {settings::reservaprorroga(), -settings::diespreprorroga(), settings::horaprorroga()};
}

RenewalVerdict ProrrogaPermesa(QDate due, bool isReserved, const QDateTime& moment, const RenewalPolicy& policy) {
    if (isReserved) return policy.always ? AllowedThoughReserved : Reserved;
    if (policy.always || moment.date() > due) return Allowed;
    return moment < QDateTime(due.addDays(-policy.daysBefore), policy.fromHour) ? TooEarly : Allowed;
}

QString Renewal::message(bool tersely) const {
    const QString stop = tersely ? "" : ".";
    switch (verdict) {
        case Allowed: break;
        case AllowedThoughReserved: return "Atenció: feu notar al lector que aquest document te una reserva" + stop;
        case NotOnLoan: return "Aquest document no es pot prorrogar perque no està en préstec.";
        case NoMore: return "Aquest document no es pot prorrogar més.";
        case Reserved: return "Aquest document no es pot prorrogar per que està reservat per una altre lector" + stop;
        case TooEarly:
            return "Aquest document no es pot prorrogar ara, per que està fora dels límits de pròrroga" + stop;
    }
    return {};
}

Renewal FerProrroga(LoanId id) {
    return db::transaction([id]() -> Renewal {
        const std::optional<Loan> loan = findOpenRow(id);
        if (!loan || loan->isReservation()) return {NotOnLoan};

        const LendableDocument document = findLendableDocument(loan->number).value_or(LendableDocument());
        const bool isReduced = document.availability != Availability::Loan;
        const db::Value days =
            loanRuleFor(loan->card, document.support)[isReduced ? "n_dies_prorroga_reduit" : "n_dies_prorroga"];
        if (loan->renewals >= loan->mostRenewals || days.isBlank() || !loan->due.isValid()) return {NoMore};

        const bool isReserved = std::ranges::any_of(queueOf(loan->number), &Loan::isReservation);
        const RenewalVerdict verdict = ProrrogaPermesa(loan->due, isReserved, now(), RenewalPolicy::configured());
        if (verdict != Allowed && verdict != AllowedThoughReserved) return {verdict};

        return {verdict,
                changeLoanRow(id, {{"dataretorn", SeguentDiaObert(loan->due.addDays(days.integer()))},
                                   {"prorrogat", QString::number(loan->renewals + 1)},
                                   {"n_avis", "0"},
                                   {"avismoros", false}}),
                isReduced};
    });
}

}  // namespace kelpo
