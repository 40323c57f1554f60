#include "circulation/desk/Unit_consultes_sala.h"

#include <QScopeGuard>

#include "catalogue/Unit_registre_rapid_de_documents2.h"
#include "circulation/loan_dialogue.h"
#include "circulation/rules/consultations.h"
#include "library/rights.h"
#include "schema/schema.h"

namespace kelpo {

Tform_consultes_sala::Tform_consultes_sala() : Form("form_consultes_sala", "Consultes de sala") {
    BtnMenys->onClick([this] { deleteRow(); });
    BtnMenys->enabledWhen([this] { return focusedControl() == DBGrid1 && !Query3.isEmpty(); });
    Edit1->forScanner(9).hint("3 lletres i 6 numeros").onKeyDown([this](const QKeyEvent&) { Timer1.start(); });
    Edit1->onEnter([this] { enterDocument(); }).onKey("Down", [this] { focus(DBGrid1); });
    Label3->look(Look::Title).shows([this] { return QString::number(Query3.count() + notListedYet_); });
    DBGrid1->show(Query3, {{"Nº registre", "nregistre", 11}, {"Títol", "titol", Stretch}});
    reopenList();

    setLeastSize(600, 460);
    setContent(Column{
        Toolbar{BtnMenys, Spacer, BtnSortir},
        Row{Fields{{"Nº de registre:", Edit1}}, Spacer, styled("Total documents:", Look::Caption), Label3},
        DBGrid1,
    });
}

bool Tform_consultes_sala::previewKey(const QKeyEvent& event) {
    return passScanOn(event, *DBGrid1, *Edit1);
}

void Tform_consultes_sala::enterDocument() {
    const QString number = Edit1->text();
    if (number.isEmpty()) return;
    // A fault of the disk or the database, which throws past here, leaves the number to try again.
    const auto awaitNextScan = qScopeGuard([this, faults = std::uncaught_exceptions()] {
        if (std::uncaught_exceptions() == faults) Edit1->setText({});
        Timer1.start();
    });

    const std::optional<LendableDocument> document = findLendableDocument(number);
    if (!document) return offerRegistration(number);
    try {
        recordConsultation(number);
    } catch (const Refusal& refusal) {
        return warn(refusal.message());
    }
    ++notListedYet_;
    if (document->underReview) warn("Aquest document està EN REVISIÓ!");
}

void Tform_consultes_sala::offerRegistration(const QString& number) {
    if (!rights::registrerapiddocuments()) return warn("Aquest document no està registrat");
    if (!confirm("ATENCIÓ: Aquest document no està registrat. El voleu registrar ara?")) return;
    openSubordinate(form_registre_rapid_de_documents2,
                    QuickRegistration{.number = number,
                                      .formulari_origen = QuickRegistration::ReadingRoom,
                                      .alongside = [number] { recordConsultation(number); },
                                      .closed = [this] { reopenList(); }});
}

void Tform_consultes_sala::deleteRow() {
    const LoanId row = Query3["autoindex"].integer();
    if (confirm("Segur que voleu ELIMINAR aquesta consulta de la sala?", No)) deleteLoanRow(row);
    reopenList();
    focus(Edit1);
}

void Tform_consultes_sala::reopenList() {
    Timer1.stop();
    // Somebody may be choosing a row to delete when the list catches up: the selection must not jump.
    const db::Value chosen = focusedControl() == DBGrid1 ? Query3["autoindex"] : db::Value();
    Query3.open({{"day", today()}, {"anonymous", anonymousReader}});
    if (!Query3.locate("autoindex", chosen)) Query3.last();
    notListedYet_ = 0;
}

}  // namespace kelpo
