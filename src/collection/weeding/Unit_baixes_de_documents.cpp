#include "collection/weeding/Unit_baixes_de_documents.h"

namespace kelpo {

DocumentOutForm::DocumentOutForm(const QString& name, const QString& caption, const QString& instructions,
                                 const QString& done, Action action)
    : Form(name, caption), action_(action) {
    Edit1->forScanner(9).upperCase().onEnter([this] { act(); });
    Memo1->readOnly().lines(4).setText(instructions);
    Memo1->noTabStop();
    Label3->look(Look::Alert).setText(done);
    Label3->hide();

    setLeastSize(520, 0);
    setContent(Column{
        Toolbar{Spacer, BtnSortir},
        Row{Fields{{"Nº de registre:", Edit1}}, Spacer, Label3},
        Memo1,
    });
}

void DocumentOutForm::act() {
    const QString number = Edit1->text();
    if (number.isEmpty()) return;
    const std::optional<QString> refusal = action_(number);
    Edit1->clear();
    if (refusal) return inform(*refusal);
    Label3->show();
    Timer1.start();
}

Tform_baixes_de_documents::Tform_baixes_de_documents()
    : DocumentOutForm("form_baixes_de_documents", "Baixes de documents",
                      "Cada document que llegiu es marca amb la disponibilitat 'Baixa' i la data d'avui com a data de "
                      "baixa. La fitxa i l'historial del document es conserven. Els documents en préstec o reservats "
                      "no es modifiquen.",
                      "Baixa !!", withdrawDocument) {}

}  // namespace kelpo
