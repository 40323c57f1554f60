#include "circulation/circulation_test.h"
#include "circulation/rules/lending.h"
#include "circulation/rules/renewals.h"
#include "circulation/rules/returns.h"

namespace kelpo::test {
namespace {

TEST(Sanctions, JudgeAReturnDueOnTheTenth) {
    const SanctionPolicy usual{.graceDays = 2,
                               .weekendGraceMinutes = 30,
                               .weekendDeadline = QTime(11, 0),
                               .factor = 2,
                               .shortest = 1,
                               .longest = 30};
    const auto but = [&](auto member, auto value) {
        SanctionPolicy policy = usual;
        policy.*member = value;
        return policy;
    };
    using enum Lateness::Kind;
    const struct {
        const char* returned;
        bool weekend;
        const char* running;
        SanctionPolicy policy;
        Lateness::Kind kind;
        const char* end = "";
    } cases[] = {
        {"10/03/2025 23:59", false, "", usual, InTime},
        {"11/03/2025 9:00", false, "", usual, Warned},
        {"12/03/2025 9:00", false, "", usual, Sanctioned, "16/03/2025"},
        {"13/03/2025 9:00", false, "01/01/2025", usual, Sanctioned, "19/03/2025"},
        {"13/03/2025 9:00", false, "20/03/2025", usual, Sanctioned, "26/03/2025"},
        {"13/03/2025 9:00", false, "02/05/2025", usual, Sanctioned, "12/04/2025"},
        {"13/03/2025 9:00", false, "", but(&SanctionPolicy::shortest, 10), Sanctioned, "23/03/2025"},
        {"13/03/2025 9:00", false, "", but(&SanctionPolicy::shortest, 40), Sanctioned, "12/04/2025"},
        {"13/03/2025 9:00", false, "", but(&SanctionPolicy::inUse, false), Warned},
        {"09/03/2025 20:00", true, "", usual, InTime},
        {"10/03/2025 11:00", true, "", usual, InTime},
        {"10/03/2025 11:29:59", true, "", usual, Warned},
        {"10/03/2025 11:30", true, "", usual, Sanctioned, "12/03/2025"},
        {"11/03/2025 9:00", true, "", usual, Sanctioned, "15/03/2025"},
    };
    for (const auto& each : cases) {
        const Lateness lateness =
            CalcularSancio(date("10/03/2025"), each.weekend, date(each.running), moment(each.returned), each.policy);
        EXPECT_EQ(lateness, (Lateness{each.kind, date(each.end)})) << "case " << &each - cases;
    }
}

TEST(Renewals, OpenSomeDaysBeforeTheDueDateUnlessSomebodyWaits) {
    using enum RenewalVerdict;
    const RenewalPolicy sameDay{false, 0, QTime(9, 0)}, threeDays{false, 3, QTime(9, 0)}, always{true, 0, QTime(9, 0)};
    const struct {
        const char* asked;
        bool reserved;
        RenewalPolicy policy;
        RenewalVerdict verdict;
    } cases[] = {
        {"09/03/2025 20:00", false, sameDay, TooEarly},  {"10/03/2025 8:59", false, sameDay, TooEarly},
        {"10/03/2025 9:00", false, sameDay, Allowed},    {"11/03/2025 7:00", false, sameDay, Allowed},
        {"07/03/2025 8:59", false, threeDays, TooEarly}, {"07/03/2025 9:00", false, threeDays, Allowed},
        {"08/03/2025 7:00", false, threeDays, Allowed},  {"20/03/2025 9:00", true, sameDay, Reserved},
        {"01/03/2025 7:00", false, always, Allowed},     {"01/03/2025 7:00", true, always, AllowedThoughReserved},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ProrrogaPermesa(date("10/03/2025"), each.reserved, moment(each.asked), each.policy), each.verdict)
            << "case " << &each - cases;
}

TEST(WeekendLoans, StartOnTheEveOfAClosedDay) {
    const Calendar calendar({false, false, false, false, false, true, true}, {date("12/03/2025")});
    const std::pair<const char*, bool> cases[] = {{"13/03/2025 20:00", false}, {"14/03/2025 15:00", false},
                                                  {"14/03/2025 15:01", true},  {"16/03/2025 8:00", true},
                                                  {"11/03/2025 16:00", true},  {"12/03/2025 8:00", true}};
    for (const auto& [when, allowed] : cases)
        EXPECT_EQ(PermetreCapDeSetmana(calendar, moment(when), QTime(15, 0)), allowed) << when;
}

TEST(ReaderChecks, TheFirstThatAppliesDecides) {
    const QDate day = date("10/03/2025");
    Borrower reader{
        .mostDocuments = 2, .sanctionEnd = day.addDays(1), .disabled = true, .runningLoans = 2, .overdueLoans = 1};
    EXPECT_EQ(statusOf(reader, day), ReaderStatus::Expired) << "no expiry date";
    reader.expiry = day.addDays(-1);
    EXPECT_EQ(statusOf(reader, day), ReaderStatus::Expired);
    reader.expiry = day;
    EXPECT_EQ(statusOf(reader, day), ReaderStatus::Disabled);
    reader.disabled = false;
    EXPECT_EQ(statusOf(reader, day), ReaderStatus::Overdue);
    reader.overdueLoans = 0;
    EXPECT_EQ(statusOf(reader, day), ReaderStatus::Sanctioned);
    reader.sanctionEnd = day;
    EXPECT_EQ(statusOf(reader, day), ReaderStatus::AtLimit);
    reader.sanctionEnd = {};
    reader.runningLoans = 1;
    EXPECT_EQ(statusOf(reader, day), ReaderStatus::Clear);
}

using LoanRules = CirculationTest;

TEST_F(LoanRules, WhatAPresentedDocumentLeadsTo) {
    using enum LendingDecision::Step;
    using enum ReaderStatus;
    const Loan ownLoan{.card = "me", .lent = today()}, ownReservation{.card = "me"};
    const Loan otherLoan{.card = "other", .lent = today()}, otherReservation{.card = "other"};
    using enum Availability;
    const struct {
        ReaderStatus status;
        Availability availability;
        LoanQueue queue;
        LendingDecision::Step step;
        QString refusalEnds;
    } cases[] = {
        {Clear, Weekend, {}, Lend},
        {AtLimit, Loan, {}, Refuse, "no pot realitzar préstecs"},
        {Overdue, ReadingRoom, {}, Refuse, "és de consulta."},
        {Clear, Withdrawn, {}, Refuse, "de baixa."},
        {Clear, Unknown, {}, RefuseAndReview, "No es pot prestar"},
        {Clear, Weekend, {ownLoan}, Refuse, "documents de cap de setmana."},
        {Sanctioned, Loan, {ownLoan, otherReservation}, Renew},
        {AtLimit, Loan, {otherLoan}, Reserve},
        {Overdue, Loan, {otherLoan}, Refuse, "no pot realitzar reserves."},
        {Clear, Loan, {ownReservation, otherReservation}, LendReserved},
        {Clear, Loan, {otherReservation, ownReservation}, Refuse, "per un altre lector."},
        {Clear, Loan, {otherLoan, ownReservation}, Refuse, "per un altre lector."},
        {AtLimit, Loan, {ownReservation}, Refuse, "no pot realitzar préstecs."},
        {Clear, Withdrawn, {ownReservation}, Refuse, "de baixa."},
    };
    for (const auto& each : cases) {
        const auto decision =
            decideLending({.card = "me", .status = each.status}, {.availability = each.availability}, each.queue);
        EXPECT_EQ(decision.step, each.step) << "case " << &each - cases;
        EXPECT_TRUE(decision.refusal.endsWith(each.refusalEnds)) << decision.refusal.toStdString();
    }
}

TEST_F(LoanRules, UndoWritesNothingOnceItHasBeenOvertaken) {
    const LoanAction lent = FerPrestec(marta, novel);
    const LoanAction reserved = FerReserva(pere, novel);
    FerReserva(laia, novel);

    undoLoanAction(FerDevolucio(reserved.row())->action);
    EXPECT_TRUE(isOpen(reserved.row())) << "it goes back behind the loan that it waited for";

    const LoanAction returned = FerDevolucio(lent.row())->action;
    EXPECT_THROW(undoLoanAction(lent), Refusal);
    const LoanAction cancelled = FerDevolucio(reserved.row())->action;
    PrestarReserva(laia, novel);
    EXPECT_THROW(undoLoanAction(returned), Refusal);
    EXPECT_THROW(undoLoanAction(cancelled), Refusal);
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(rows("retornat='No'"), 1);
}

TEST_F(LoanRules, UndoLeavesASanctionThatIsNotItsOwn) {
    for (const int daysLate : {0, 3}) {
        const int loan = lendLate(library.addDocument("Solitud"), marta, daysLate);
        const LoanAction returned = FerDevolucio(loan)->action;
        const QDate setElsewhere = today().addDays(50 + 10 * daysLate);
        changeReader(marta, {{"datasancio", setElsewhere}});
        undoLoanAction(returned);
        EXPECT_TRUE(isOpen(loan));
        EXPECT_EQ(sanctionOf(marta), setElsewhere);
    }
}

}  // namespace
}  // namespace kelpo::test
