#include "office/address_book/Unit_llibreta_relacions.h"

#include "office/address_book/address_book.h"

namespace kelpo {

Tform_llibreta_relacions::Tform_llibreta_relacions(QString nom_actual, QString categoria_actual, Handler whenClosed)
    : Form("form_llibreta_relacions", "Relacions"),
      name_(std::move(nom_actual)),
      category_(std::move(categoria_actual)),
      whenClosed_(std::move(whenClosed)) {
    DBGrid1->show(Query1, {{"Nom", "nom", Stretch}});
    DBGrid1->hint("Fes doble Clic! pre establir la relació").lines(12).onActivate([this] {
        relate(name_, category_, Query1["nom"].text(), Query1["categoria"].text());
        reload();
    });
    DBGrid2->show(Query2, {{"Nom", "nom", Stretch}});
    DBGrid2->hint("Fes doble Clic! per eliminar la relació").lines(12).onActivate([this] {
        unrelate(name_, Query2["nom"].text());
        reload();
    });
    Query1.open({{"nom", name_}});
    reload();

    setLeastSize(620, 0);
    setContent(Column{
        Toolbar{styled("Relacions entre Noms/Entitats", Look::Heading), Spacer, BtnSortir},
        Row{styled(name_, Look::Strong), styled("està relacionat amb...", Look::Caption)},
        Row{grow(DBGrid1), grow(DBGrid2)},
    });
}

void Tform_llibreta_relacions::reload() {
    Query2.open({{"relacionat", name_}});
}

void Tform_llibreta_relacions::closing() {
    if (!wasForced() && whenClosed_) whenClosed_();
}

}  // namespace kelpo
