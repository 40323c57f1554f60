#include "reports/Unit_impressio_de_documents.h"

#include "reports/cards.h"

namespace kelpo {

Tform_impressio_de_documents::Tform_impressio_de_documents()
    : Form("form_impressio_de_documents", "Impressió de documents") {
    RadioGroup1->items({"Punt de llibre.", "Sol·licitud de carnet de lector."})
        .hint("Seleccioneu un document")
        .setIndex(0);
    Edit1->range(1, 10);
    BtnImprimir->onClick([this] { print(); });

    setLeastSize(360, 0);
    setContent(Column{
        Toolbar{BtnImprimir, Spacer, BtnSortir},
        Group("Documents:", RadioGroup1),
        Fields{{"Nº de copies:", Edit1}},
    });
}

void Tform_impressio_de_documents::print() {
    const int copies = Edit1->value();
    RadioGroup1->index() == 0 ? Tform_llistat_punt_llibre{copies}.print()
                              : Tform_llistat_solicitut_carnet2{copies}.print();
}

}  // namespace kelpo
