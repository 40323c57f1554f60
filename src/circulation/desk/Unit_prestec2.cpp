#include "circulation/desk/Unit_prestec2.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include "catalogue/Unit_registre_rapid_de_documents2.h"
#include "circulation/Unit_dades_adicionals.h"
#include "circulation/desk/Unit_llistat_historial.h"
#include "circulation/notices/Unit_avis.h"
#include "circulation/notices/Unit_avis_de_reserva.h"
#include "circulation/rules/renewals.h"
#include "circulation/rules/returns.h"
#include "library/ranking.h"
#include "library/records.h"
#include "library/rights.h"
#include "library/settings.h"
#include "readers/Unit_avisos.h"
#include "readers/Unit_cerca_lectors2.h"
#include "readers/Unit_registre_rapid_lectors.h"
#include "schema/schema.h"
#include "shell/frame/jumps.h"

namespace kelpo {
namespace {

const QString openRows = "A.dni=:dni AND " + openRow("A"), allRows = "A.dni=:dni";

bool agreesToLend(const LendableDocument& document) {
    return !document.underReview || confirm("Aquest document està en revisió. Voleu prestar-lo?");
}

}  // namespace

Tform_prestec2::Tform_prestec2()
    : Form("form_prestec2", "Préstec de documents"),
      Query1{"SELECT A.*, (prorrogat+'/'+max_prorrogues) AS pp, titol, disponibilitat, B.suport AS medium",
             "FROM 'Prestecs.db' A LEFT JOIN 'Documents.db' B ON B.nregistre=A.nregistre", "WHERE " + openRows,
             "ORDER BY A.nregistre"},
      Timer1(this, preferences::temporitzador() * 1000, [this] { idle(); }),
      rankingTimer(this, 20, [this] {
          rankingTimer.stop();
          Label12->setText(rankingText());
      }) {
    declareButtons();
    declareBoxes();
    declareGrid();
    // Another window may return, renew or reserve for the reader who is being served, and with that change the
    // reader's state.
    followTables({"Prestecs.db"}, [this] { refresh(); });
    // The first ranking of the day is the slow one: let it be counted before any reader is waiting.
    rankingTimer.start();

    setLeastSize(1080, 560);
    setContent(Column{
        Toolbar{BtnCercar, BtnCarnet, BtnAvisos, BtnHistorial, BtnImprimir, Separator, BtnDevolucio, BtnProrrogar,
                BtnMenys, BtnDesfer, Spacer, BtnCancellar, BtnSortir},
        Row{Fields(2, {{"DNI lector:", Edit1}, {"Nº registre:", Edit2}}), grow(Label10)},
        readerPanel(),
        Row{DBGrid1, ListBox1},
        Row{nextStep, Spacer, Label11},
    });
    ListBox1->hide();
}

void Tform_prestec2::declareButtons() {
    const Condition hasReader = [this] { return reader_.has_value(); };
    BtnCercar->hint("Cercar lectors [Ctrl+A]").onClick([this] {
        Form* picker = openSubordinate(form_cerca_lectors2, [this](const QString& card) { showReader(card); });
        picker->closed.connect(this, [this] { focus(scanBox()); });
    });
    BtnCarnet->caption("Lector").icon("user-identity").hint("Registre del lector [Ctrl+F9]");
    BtnCarnet->enabledWhen([this] { return reader_ && jumps::ObrirFitxaLector.isAvailable(); }).onClick([this] {
        jumps::ObrirFitxaLector(QString(reader_->card));
    });
    BtnAvisos->caption("Avisos").icon("view-pim-notes").hint("Avisos pendents [Ctrl+N]").enabledWhen(hasReader);
    BtnAvisos->blinksWhen([this] { return noticesUnseen_; }).onClick([this] {
        noticesUnseen_ = false;
        attend([this] { editNotices(reader_->card); });
    });
    BtnHistorial->caption("Historial")
        .icon("view-history")
        .hint("Historial del lector [Ctrl+H]")
        .enabledWhen(hasReader);
    BtnHistorial->downWhen([this] { return showsHistory_; }).onClick([this] { toggleHistory(); });
    BtnImprimir->hint("Imprimir historial [Ctrl+I)").enabledWhen(hasReader);
    BtnImprimir->onClick([this] { attend([this] { print(); }); });

    BtnDevolucio->caption("Retornar").icon("document-import").hint("Devolució del volum [Ctrl+D]");
    BtnDevolucio->enabledWhen([this] { return isOnARow(); }).onClick([this] { returnRow(); });
    BtnProrrogar->caption("Prorrogar").icon("view-calendar-upcoming-days").hint("Prorrogar del préstec [Ctrl+P]");
    BtnProrrogar->enabledWhen([this] { return isOnARow() && !reader_->isBarred(); }).onClick([this] {
        serve([this] { PrepararProrroga(selectedRow()); });
    });
    BtnMenys->hint("Eliminar volum [Ctrl+Del]");
    BtnMenys->enabledWhen([this, allowed = rights::eliminar_prestecs()] { return allowed && isOnARow(); });
    BtnMenys->onClick([this] { serve([this] { deleteRow(); }); });
    BtnDesfer->hint("Desfer lúltima acció [Ctrl+Z]");
    BtnDesfer->enabledWhen([this] { return lastAction_.has_value(); }).onClick([this] {
        serve([this] { undoAndTell(lastAction_, *Label10); });
    });

    BtnCancellar->caption("Un altre lector").icon("system-switch-user").hint("Surtir d'aquesta fitxa de préstec [Esc]");
    BtnCancellar->enabledWhen([this] { return reader_ ? !reader_->isBarred() : !Edit1->text().isEmpty(); });
    BtnCancellar->onClick([this] { clear(); });
}

void Tform_prestec2::declareBoxes() {
    const Handler goToList = [this] {
        if (!Query1.isEmpty()) focus(DBGrid1);
    };
    Edit1->forScanner(10).onKey("Down", goToList).onEnter([this] { attend([this] { loadReader(); }); });
    Edit1->onKeyDown([this](const QKeyEvent& event) { cardKeyPressed(event); }).onChange([this] { forgetReader(); });
    Edit1->onFocus([this] {
        // The desk itself comes back here after serving a reader who cannot borrow; that can still be undone.
        if (!attending_) lastAction_.reset();
    });
    Edit2->forScanner(9).hint("3 lletres i 6 números").enabledWhen([this] { return takesDocuments(); });
    Edit2->onKey("Down", goToList).onEnter([this] { enterDocument(); });

    nextStep->look(Look::Caption).shows([this]() -> QString {
        if (isOnARow()) return "Ctrl+D retorna el document, Ctrl+P el prorroga i Retorn en mostra les dades.";
        if (!takesDocuments())
            return Query1.isEmpty() ? "Llegiu el carnet del lector, o cerqueu-lo amb Ctrl+A."
                                    : "Llegiu un altre carnet, o baixeu a la llista amb ↓ per retornar documents.";
        return "Llegiu un document, baixeu a la llista amb ↓ o premeu Esc per atendre un altre lector.";
    });
}

void Tform_prestec2::declareGrid() {
    DBGrid1->show(Query1, {{"Nº Registre:", "nregistre", 11, "A.nregistre"},
                           {"Títol:", "titol", Stretch, "titol, A.nregistre"},
                           {"Suport:", "medium", 11, "B.suport, A.nregistre"},
                           {"Disponibilitat:", "disponibilitat", 14, "disponibilitat, A.nregistre"},
                           {"D Préstec:", "datapreste", 11, "datapreste, A.nregistre"},
                           {"D Retorn:", "dataretorn", 11, "dataretorn, A.nregistre", Bold},
                           {"Pgat.:", "pp", 5, "pp", Centred},
                           {"Rnat.:", "retornat", 5, "retornat", Centred}});
    DBGrid1->hint("Més dades -> Doble Click!").noTabStop().rowColour(loanColour);
    DBGrid1->onActivate([this] { showLoanDetail(*this, Query1.current()); }).onClick([this] {
        ListBox1->hide();
        Timer1.start();
    });
    ListBox1->noTabStop().characters(16).onClick([this] {
        focus(scanBox());
        ListBox1->hide();
    });
    Label11->look(Look::Strong).shows([this] {
        return showsHistory_ ? QString("Historial: %1 documents").arg(Query1.count()) : QString();
    });
}

Item Tform_prestec2::readerPanel() {
    const auto ofReader = [this](auto text) { return [this, text] { return reader_ ? text(*reader_) : QString(); }; };
    DBText2->look(Look::Title).elide().shows(ofReader([](const Borrower& reader) { return reader.name; }));
    DBText5->look(Look::Strong).shows(ofReader([](const Borrower& reader) { return reader.category; }));
    DBText1->look(Look::Strong).shows(ofReader([](const Borrower& reader) {
        return QString::number(reader.mostDocuments);
    }));
    DBText5->characters(12);
    DBText1->characters(2);
    Label4->look(Look::Link).hint("Detall de limits de préstecs").onClick([this] { toggleLimits(); });
    Label4->enabledWhen([this] { return reader_.has_value(); });
    addShortcut(
        "Ctrl+L", [this] { toggleLimits(); }, [this] { return reader_.has_value(); });
    Label9->look(Look::Warning).shows(ofReader(std::mem_fn(&Borrower::statusText)));
    Label12->look(Look::Caption).elide().align(Qt::AlignRight);
    DBText2->setMinimumHeight(30);
    return Card(Fields{{"Lector:", Row{DBText2, Label9}}, {"Categoria:", Row{DBText5, Label4, DBText1, Label12}}});
}

void Tform_prestec2::showReader(const QString& card) {
    if (isHeld() || attending_) return;
    Edit1->setText(card);
    attend([this] { loadReader(); });
}

bool Tform_prestec2::previewKey(const QKeyEvent& event) {
    Timer1.start();
    return passScanOn(event, *DBGrid1, *scanBox());
}

void Tform_prestec2::attend(const Handler& action) {
    const QScopedValueRollback attending(attending_, true);
    const auto restart = qScopeGuard([this] { Timer1.start(); });
    try {
        action();
    } catch (const Refusal& refusal) {
        MostrarAvis(refusal.message());
    }
}

void Tform_prestec2::serve(const Handler& action) {
    attend([&] {
        attend(action);
        rereadTables();
        if (lastAction_) Query1.locate("autoindex", lastAction_->row());
        focus(scanBox());
    });
}

void Tform_prestec2::idle() {
    if (!attending_ && !isHeld() && Edit2->text().isEmpty()) clear();
}

// The reader

void Tform_prestec2::cardKeyPressed(const QKeyEvent& event) {
    // The arrows, which the wheel also sends, lead to the list.
    if (event.key() == Qt::Key_Down || event.key() == Qt::Key_Up) return;
    if (event.key() != Qt::Key_Escape && event.key() != Qt::Key_Control) forgetReader();
    typingCard_ = true;
    Edit2->setText({});
}

void Tform_prestec2::loadReader() {
    forgetReader();
    const QString card = Edit1->text();
    reader_ = findBorrower(card);
    reader_ ? ComprovarLector() : refuseUnknownCard(card);
}

void Tform_prestec2::ComprovarLector() {
    Query1.where(openRows).open({{"dni", reader_->card}});
    noticesUnseen_ = reader_->hasNotices;
    typingCard_ = false;
    rankingTimer.start();
    if (reader_->isBarred()) Edit1->setText({});
    focus(scanBox());
    if (!reader_->mayBorrow()) MostrarAvis(reader_->warning());
}

void Tform_prestec2::refuseUnknownCard(const QString& card) {
    if (card.isEmpty() || card == anonymousReader || !rights::registrerapidlectors()) {
        MostrarAvis("Aquest número de registre no és vàlid o no existeix.");
    } else if (confirm("Aquest lector no existeix. El voleu donar d'alta?")) {
        openSubordinate(
            form_registre_rapid_lectors, card, [this, card] { showReader(card); }, [this] { clear(); });
        return;
    }
    clear();
}

void Tform_prestec2::EstatLector() {
    if (reader_) reader_ = findBorrower(reader_->card);
}

void Tform_prestec2::refresh() {
    if (!reader_) return;
    EstatLector();
    if (!reader_) return clear();
    Query1.refresh("autoindex");
    rankingTimer.start();
}

void Tform_prestec2::forgetReader() {
    Query1.close();
    reader_.reset();
    lastAction_.reset();
    showsHistory_ = noticesUnseen_ = false;
    Edit2->setText({});
    Label12->clear();
    ListBox1->hide();
}

void Tform_prestec2::clear() {
    forgetReader();
    Edit1->setText({});
    focus(Edit1);
}

void Tform_prestec2::toggleHistory() {
    serve([this] {
        showsHistory_ = !showsHistory_;
        Query1.where(showsHistory_ ? allRows : openRows);
    });
}

void Tform_prestec2::toggleLimits() {
    ListBox1->items(loanLimitsOf(reader_->category)).setVisible(ListBox1->isHidden());
}

void Tform_prestec2::print() {
    if (Query1.isEmpty()) return inform("Res per imprimir.");
    Tform_llistat_historial{*reader_, Query1.records(), rankingText()}.print();
}

QString Tform_prestec2::rankingText() const {
    return PosicioRanquingLector(reader_ ? reader_->card : QString()).text;
}

// A scanned document

void Tform_prestec2::enterDocument() {
    const QString number = Edit2->text();
    if (number.isEmpty()) return;
    lastAction_.reset();
    serve([&] { present(number); });
    // A refusal too leaves the box empty for the next scan; a fault of the disk or the database, which throws past
    // here, leaves the number to try again.
    Edit2->setText({});
}

void Tform_prestec2::present(const QString& number) {
    EstatLector();
    if (!reader_) {
        clear();
        throw Refusal("Aquest lector no existeix.");
    }
    const std::optional<LendableDocument> document = findLendableDocument(number);
    if (!document) return OferirAltaDocument(number);

    const LoanQueue queue = queueOf(number);
    const LendingDecision decision = decideLending(*reader_, *document, queue);
    switch (decision.step) {
        case LendingDecision::RefuseAndReview: sendToReview(number); [[fallthrough]];
        case LendingDecision::Refuse: throw Refusal(decision.refusal);
        case LendingDecision::Lend: return IniciarPrestec(*document);
        case LendingDecision::LendReserved: return IniciarPrestecReserva(*document);
        case LendingDecision::Renew: return PrepararProrroga(decision.ownRow);
        case LendingDecision::Reserve: return reserve(number, int(queue.size()));
    }
}

void Tform_prestec2::OferirAltaDocument(const QString& number) {
    if (!reader_->mayBorrow()) throw Refusal("Aquest lector no pot realitzar préstecs.");
    if (!rights::registrerapiddocuments()) throw Refusal("Aquest número de registre no existeix.");
    if (!confirm("Aquest document no existeix. El voleu donar d'alta ara?")) return;

    // A new document is always marked for review, so that is no reason to ask.
    const Handler lendIt = [this, number] { serve([&] { lend(findLendableDocument(number).value()); }); };
    openSubordinate(
        form_registre_rapid_de_documents,
        QuickRegistration{.number = number, .formulari_origen = QuickRegistration::LoanDesk, .saved = lendIt});
}

void Tform_prestec2::IniciarPrestec(const LendableDocument& document) {
    if (agreesToLend(document)) lend(document);
}

void Tform_prestec2::lend(const LendableDocument& document) {
    lastAction_ = FerPrestec(reader_->card, document.number);
    switch (document.availability) {
        case Availability::Weekend: return Label10->say("Cap de setmana !!", theme::fuchsia);
        case Availability::ReducedLoan: return Label10->say("Préstec reduït !!", theme::accentDark);
        default: return Label10->say({}, {});
    }
}

void Tform_prestec2::IniciarPrestecReserva(const LendableDocument& document) {
    if (!agreesToLend(document)) return;
    lastAction_ = PrestarReserva(reader_->card, document.number);
    Label10->say(document.availability == Availability::ReducedLoan ? "Préstec reduït !!" : "Prestat !!",
                 theme::accentDark);
}

void Tform_prestec2::reserve(const QString& number, int readersAhead) {
    if (!confirm(QString("Aquest document està en préstec i/o reservat per %1 lector/s. El voleu reservar?")
                     .arg(readersAhead)))
        return;
    lastAction_ = FerReserva(reader_->card, number);
    Label10->say("Reservat !!", theme::green);
}

void Tform_prestec2::PrepararProrroga(LoanId loan) {
    const Renewal renewal = FerProrroga(loan);
    if (renewal.action) lastAction_ = renewal.action;
    if (!renewal.message().isEmpty()) MostrarAvis(renewal.message());
    if (renewal.action) Label10->say(renewal.banner(), theme::blue);
}

// The selected row

void Tform_prestec2::returnRow() {
    Handler followUp;
    serve([&] {
        const Refusal notOnLoan("Aquest document no està actualment en prèstec.");
        const std::optional<Loan> row = findOpenRow(selectedRow());
        if (!row) throw notOnLoan;
        if (row->isReservation() && !confirm("És una reserva. Voleu anul·lar-la?", No)) return;

        // The banner is up while the delay is told.
        Label10->hold(row->isReservation() ? "Reserva anul·lada !!" : "Retornat !!", theme::red);
        const auto fade = qScopeGuard([this] { Label10->countDown(); });
        const std::optional<LoanAction> action = returnAndTell(*row, SanctionQuestion::InABox);
        if (!action) {
            Label10->hold({}, {});
            throw notOnLoan;
        }
        lastAction_ = action;

        if (const auto document = findLendableDocument(row->number); document && document->underReview)
            MostrarAvis("Aquest document està en revisió.");
        if (passesToNextReader(*row)) followUp = AvisReserva();
    });
    if (followUp) followUp();
}

void Tform_prestec2::deleteRow() {
    const db::Record row = Query1.current();
    if (!confirm("Segur que voleu borrar el préstec senyalat sense deixar rastre en l'historial de lectura?", No))
        return;
    inform("ATENCIÓ: Aquest moviment afectarà a les estadístiques. Recomanem refer les estadistiques des del dia " +
           row["datapreste"].text());
    deleteLoanRow(row["autoindex"].integer());
}

}  // namespace kelpo
