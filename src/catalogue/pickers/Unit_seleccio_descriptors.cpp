#include "catalogue/pickers/Unit_seleccio_descriptors.h"

#include "catalogue/documents.h"

namespace kelpo {

Tform_seleccio_descriptors::Tform_seleccio_descriptors(db::DataSet& card)
    : Form("form_seleccio_descriptors", "Sel·lecció de descriptors"), card_(card) {
    const Condition byPrincipal = [this] { return !Query3.isOpen(); };
    DBGrid1->show(Query1, {{"Principal", "principal", Stretch}}).enabledWhen(byPrincipal).visibleWhen(byPrincipal);
    DBGrid2->lines(12).hint("Doble Click! per sel·leccionar").onActivate([this] { addPair(); });
    Label2->look(Look::Link).onClick([this] { showView(!Query3.isOpen()); });
    Edit1->maxLength(255).setText(card["descriptors"].text());
    BtnVist->primary().hint("Gravar [Ctrl+G]").onClick([this] {
        card_.set("descriptors", Edit1->text());
        close();
    });
    BtnCancellar->hint("Cancel·lar [Esc]").onClick([this] { close(); });

    Query1.scrolled.connect(this, [this] { Query2.open({{"principal", Query1["principal"]}}); });
    Query1.open({{"suport", card["suport"]}});
    showView(false);

    setLeastSize(660, 0);
    setContent(Column{
        Row{styled("Sel·lecció descriptors", Look::Caption), Spacer, Label2},
        Row{grow(DBGrid1), grow(DBGrid2)},
        Fields{{"Descriptors:", Edit1}},
        Row{Spacer, BtnVist, BtnCancellar},
    });
}

void Tform_seleccio_descriptors::showView(bool alphabetical) {
    if (alphabetical) {
        Query3.open({{"suport", card_["suport"]}});
        DBGrid2->show(Query3, {{"Detall alfabètic", "detallalfabetic", Stretch}});
    } else {
        DBGrid2->show(Query2, {{"Detall", "detall", Stretch}});
        Query3.close();
    }
    Label2->setText(alphabetical ? "Veure: Principal/Detall" : "Veure: Detall alfabètic");
}

void Tform_seleccio_descriptors::addPair() {
    const db::DataSet& terms = *DBGrid2->dataSet();
    const QString descriptors = withDescriptor(Edit1->text(), terms["principal"].text(), terms["detall"].text());
    requireRoom(card_, "descriptors", descriptors);
    Edit1->setText(descriptors);
}

}  // namespace kelpo
