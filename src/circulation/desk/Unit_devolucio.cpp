#include "circulation/desk/Unit_devolucio.h"

#include <QScopeGuard>

#include "circulation/Unit_dades_adicionals.h"
#include "circulation/notices/Unit_avis.h"
#include "circulation/notices/Unit_avis_de_reserva.h"
#include "circulation/rules/borrower.h"
#include "library/settings.h"
#include "readers/Unit_avisos.h"

namespace kelpo {
namespace {

const QString notOnLoan = "Aquest document no està actualment prestat.";

}  // namespace

Tform_devolucio::Tform_devolucio() : Form("form_devolucio", "Devolució ràpida de documents") {
    const Condition listsLoans = [this] { return hasLoans(); };
    const Condition isOnARow = [this] { return focusedControl() == DBGrid1 && hasLoans(); };
    BtnDevolucio->caption("Retornar").icon("document-import").hint("Devolució del volum [Ctrl+D]");
    BtnDevolucio->enabledWhen(isOnARow).onClick([this] { takeBack(Query1["nregistre"].text()); });
    BtnProrrogar->caption("Prorrogar").icon("view-calendar-upcoming-days").hint("Prorrogar el préstec [Ctrl+P]");
    BtnProrrogar->enabledWhen(isOnARow).onClick([this] { renewRow(); });
    BtnDesfer->hint("Desfer l'última acció [Ctrl+Z]");
    BtnDesfer->enabledWhen([this] { return lastAction_.has_value(); }).onClick([this] {
        undoAndTell(lastAction_, *Label4);
        reopenList();
    });

    Edit1->forScanner(9).hint("3 letres i 6 números").enabledWhen(listsLoans);
    Edit1->onEnter([this] { takeBack(Edit1->text()); }).onKey("Down", [this] { focus(DBGrid1); });
    DBGrid1->show(Query1, {{"N Registre:", "nregistre", 11, "nregistre"},
                           {"Títol:", "titol", Stretch, "titol, nregistre"},
                           {"Data préstec:", "datapreste", 11, "datapreste, nregistre"},
                           {"Data retorn:", "dataretorn", 11, "dataretorn, nregistre", Bold},
                           {"Pgat.:", "pp", 5, "pp, nregistre", Centred},
                           {"DNI:", "dni", 12, "dni, nregistre"}});
    DBGrid1->hint("Més dades -> Doble Click!").enabledWhen(listsLoans).rowColour(loanColour);
    DBGrid1->onTitleClick([this](const GridColumn&) { awaitNextScan(); }).onActivate([this] {
        showLoanDetail(*this, Query1.current())->closed.connect(this, [this] { focus(Edit1); });
    });
    Label3->look(Look::Strong).shows([this] { return QString("Total documents: %1").arg(Query1.count()); });
    Query1.open();
    // The loan desk and the controls return and renew too.
    followTables({"Prestecs.db"}, [this] { rereadList(); });

    setLeastSize(880, 540);
    setContent(Column{
        Toolbar{BtnDevolucio, BtnProrrogar, Separator, BtnDesfer, Spacer, BtnSortir},
        Row{Fields{{"Nº Registre:", Edit1}}, grow(Label4)},
        DBGrid1,
        Row{styled("Llegiu el document que torna, o baixeu a la llista amb ↓.", Look::Caption), Spacer, Label3},
    });
}

void Tform_devolucio::mouseReleaseEvent(QMouseEvent*) {
    if (hasLoans()) focus(Edit1);
}

void Tform_devolucio::takeBack(const QString& number) {
    // Reopening the list empties the box for the next scan; a fault of the disk or the database, which throws before,
    // leaves the number to try again.
    const std::optional<Loan> loan = runningLoanOf(number);
    if (!loan) MostrarAvis(notOnLoan);
    const Handler followUp = loan ? RetornarDocument(*loan) : Handler();
    reopenList();
    if (followUp) followUp();
}

Handler Tform_devolucio::RetornarDocument(const Loan& loan) {
    Label4->hold("Retornat !!", theme::red);
    auto takeBannerBack = qScopeGuard([this] { Label4->hold({}, {}); });

    const Handler followUp = queueOf(loan.number).size() > 1 ? AvisReserva() : Handler();
    if (const auto reader = findBorrower(loan.card); reader && reader->hasNotices) editNotices(loan.card);
    if (const auto document = findLendableDocument(loan.number); document && document->underReview)
        MostrarAvis("Aquest document està en revisió.");

    const auto question = settings::bar_code_protec() ? SanctionQuestion::InTheAlert : SanctionQuestion::InABox;
    if (const std::optional<LoanAction> action = returnAndTell(loan, question)) {
        lastAction_ = action;
        takeBannerBack.dismiss();
        Label4->say("Retornat !!", theme::red);
    } else {
        MostrarAvis(notOnLoan);
    }
    return followUp;
}

void Tform_devolucio::renewRow() {
    if (const std::optional<LoanAction> action = renewListedLoan(Query1.current(), *Label4)) lastAction_ = action;
    reopenList();
}

void Tform_devolucio::reopenList() {
    rereadTables();
    Query1.first();
    awaitNextScan();
}

void Tform_devolucio::rereadList() {
    Query1.refresh("autoindex");
    if (!hasLoans())
        focus(BtnSortir);
    else if (focusedControl() == BtnSortir)
        focus(Edit1);
}

void Tform_devolucio::awaitNextScan() {
    Edit1->setText({});
    hasLoans() ? focus(Edit1) : focus(BtnSortir);
}

}  // namespace kelpo
