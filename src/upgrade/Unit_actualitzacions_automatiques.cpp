#include "upgrade/Unit_actualitzacions_automatiques.h"

#include "platform/database/database.h"

namespace kelpo {

Tform_actualitzacions_automatiques::Tform_actualitzacions_automatiques(Handler whenClosed)
    : Form("form_actualitzacions_automatiques", "Actualitxacions automàtiques"), whenClosed_(std::move(whenClosed)) {
    Label1->look(Look::Title);
    Label2->wrap().setText(
        "El servei d'actualitzacions automàtiques 'on-line', permet mantenir el programa actualitzat de manera fàcil "
        "i ràpida sense que us preocupeu de comprovar l'existència de noves versions.\n\n"
        "** En aquest moment no teniu activat el servei d'actualitzacions automàtiques. **\n\n"
        "Aquest servei està inclòs en el contracta de manteniment anual, per tant, activar-lo no representa cap "
        "despesa afegida.");
    Label3->wrap()
        .look(Look::Caption)
        .setText(
            "Aquesta opció sempre la podeu activar, modificar o desactivar en l'apartat de "
            "'Programa->Configuració->Cerca de noves versions' del programa.");
    CSpinEdit1->range(1, 99);
    CSpinEdit1->setValue(7);
    BitBtn1->primary().onClick([this] { BitBtn1Click(); });
    BitBtn2->onClick([this] { close(); });
    stayOnTop();

    setLeastSize(520, 0);
    setContent(Column{
        Label1,
        Label2,
        Row{Label4, CSpinEdit1, Label5, Spacer},
        Row{Spacer, BitBtn1, BitBtn2},
        Label3,
    });
}

void Tform_actualitzacions_automatiques::opened() {
    focus(BitBtn1);
}

void Tform_actualitzacions_automatiques::BitBtn1Click() {
    try {
        db::execute("UPDATE 'Configuracio.db' SET autocontrol15='True', dies_versio=:dies_versio",
                    {{"dies_versio", CSpinEdit1->value()}});
    } catch (const Error& error) {
        // Not to let the library believe that the search is on.
        showError(error.message());
    }
    close();
}

void Tform_actualitzacions_automatiques::closing() {
    if (whenClosed_) whenClosed_();
}

}  // namespace kelpo
