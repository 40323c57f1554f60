#include "circulation/rules/lending.h"

#include "library/records.h"
#include "library/settings.h"
#include "platform/system/clock.h"

namespace kelpo {
namespace {

using enum LendingDecision::Step;

const QString takenByAnother = "Aquest document està en préstec o reservat per un altre lector.";

/// The refusal for a document that never leaves the library.
std::optional<LendingDecision> neverLent(const LendableDocument& document) {
    switch (document.availability) {
        case Availability::ReadingRoom:
            return {{Refuse, document.underReview ? "Aquest document és de consulta i està en revisió."
                                                  : "Aquest document és de consulta."}};
        case Availability::Withdrawn:
            return {{Refuse, document.underReview ? "Aquest document està actualment de baixa i en revisió."
                                                  : "Aquest document està actualment de baixa."}};
        case Availability::Unknown:
            return {{RefuseAndReview, "Aquest document està pendent de catalogació. No es pot prestar"}};
        default: return {};
    }
}

struct Request {
    LendableDocument document;
    LoanId ownRow;
};

/// Makes the checks again, now that the write lock is held.
Request confirmed(const QString& card, const QString& number, LendingDecision::Step wanted) {
    const std::optional<Borrower> reader = findBorrower(card);
    const std::optional<LendableDocument> document = findLendableDocument(number);
    if (!reader) throw Refusal("Aquest lector no existeix.");
    if (!document) throw Refusal("Aquest número de registre no existeix.");

    const LoanQueue queue = queueOf(number);
    const LendingDecision decision = decideLending(*reader, *document, queue);
    if (decision.step == wanted) return {*document, decision.ownRow};
    if (wanted == Lend && !queue.empty()) throw Refusal(takenByAnother);
    if (!decision.refusal.isEmpty()) throw Refusal(decision.refusal);
    throw Refusal(wanted == LendReserved && !queue.empty()
                      ? takenByAnother
                      : "La situació d'aquest document ha canviat mentrestant. Torneu a entrar-ne el número.");
}

int runningLoansOf(const QString& card, const QString& support) {
    return db::count("SELECT COUNT(*) FROM 'Prestecs.db' A, 'Documents.db' B WHERE A.dni=:card AND " + runningLoan() +
                         " AND B.nregistre=A.nregistre AND B.suport=:support",
                     {{"card", card}, {"support", support}});
}

/// The columns that make a row a loan from today, if the rule for that support allows one more.
db::Params loanStartingToday(const QString& card, const LendableDocument& document) {
    const db::Record rule = loanRuleFor(card, document.support);
    if (runningLoansOf(card, document.support) >= rule["n_prestecs"].integer())
        throw Refusal("Aquest lector ha arribat al límit de préstecs d'aquest tipus de document.");

    const auto lasting = [](const db::Value& days, int renewals) -> db::Params {
        if (days.isBlank())
            throw Refusal("Falten els dies de préstec d'aquesta categoria i aquest suport a la configuració.");
        return {{"datapreste", today()},
                {"dataretorn", SeguentDiaObert(today().addDays(days.integer()))},
                {"prorrogat", "0"},
                {"max_prorrogues", QString::number(renewals)}};
    };
    if (document.availability == Availability::Loan) return lasting(rule["n_dies"], rule["n_prorrogues"].integer());
    if (document.availability == Availability::ReducedLoan)
        return lasting(rule["n_dies_reduit"], rule["n_prorrogues_reduit"].integer());
    if (!PermetreCapDeSetmana(Calendar::load(), now(), settings::hora_inici_cp()))
        throw Refusal(
            "Aquest document és de préstec de cap de setmana. En aquest moment no es donen de les condicions "
            "necesaries per realitzar el préstec.");
    return lasting(1, 0);
}

LoanAction addOpenRow(const QString& card, const QString& number, db::Params columns) {
    columns.insert(columns.end(), {{"nregistre", number},
                                   {"dni", card},
                                   {"retornat", "No"},
                                   {"n_avis", "0"},
                                   {"avismoros", false},
                                   {"data_darrer_avis", today()}});
    return addLoanRow(columns);
}

}  // namespace

LendingDecision decideLending(const Borrower& reader, const LendableDocument& document, const LoanQueue& queue) {
    if (queue.empty()) {
        if (const auto refusal = neverLent(document)) return *refusal;
        if (!reader.mayBorrow()) return {Refuse, "Aquest lector no pot realitzar préstecs"};
        return {Lend};
    }
    if (document.availability == Availability::Weekend)
        return {Refuse,
                "Aquest document està en préstec. No es poden realitzar reserves ni pròrogues sobre documents de cap "
                "de setmana."};

    const auto own = std::ranges::find(queue, reader.card, &Loan::card);
    if (own == queue.end()) {
        if (!reader.mayReserve()) return {Refuse, "Aquest lector no pot realitzar reserves."};
        if (!settings::utilitzar_reserves())
            return {Refuse, "Aquest document està en préstec. No es poden realitzar reserves."};
        return {Reserve};
    }
    if (!own->isReservation()) return {Renew, {}, own->id};
    if (own != queue.begin() || !std::ranges::all_of(queue, &Loan::isReservation)) return {Refuse, takenByAnother};
    if (!reader.mayBorrow()) return {Refuse, "Aquest lector no pot realitzar préstecs."};
    return neverLent(document).value_or(LendingDecision{LendReserved, {}, own->id});
}

bool PermetreCapDeSetmana(const Calendar& calendar, const QDateTime& moment, QTime startingHour) {
    const QDate day = moment.date();
    return !calendar.isOpen(day) || (!calendar.isOpen(day.addDays(1)) && startingHour < moment.time());
}

LoanAction FerPrestec(const QString& card, const QString& number) {
    return db::transaction([&] {
        const Request request = confirmed(card, number, Lend);
        return addOpenRow(card, number, loanStartingToday(card, request.document));
    });
}

LoanAction PrestarReserva(const QString& card, const QString& number) {
    return db::transaction([&] {
        const Request request = confirmed(card, number, LendReserved);
        return changeLoanRow(request.ownRow, loanStartingToday(card, request.document));
    });
}

LoanAction FerReserva(const QString& card, const QString& number) {
    return db::transaction([&] {
        confirmed(card, number, Reserve);
        return addOpenRow(card, number, {{"datareserv", today()}, {"prorrogat", "0"}, {"max_prorrogues", "0"}});
    });
}

void sendToReview(const QString& number) {
    db::execute("UPDATE 'Documents.db' SET revisio=true WHERE nregistre=:number", {{"number", number}});
}

}  // namespace kelpo
