#include "catalogue/register/Unit_cerca_registres.h"

#include "catalogue/numbering.h"

namespace kelpo {

Tform_cerca_registres::Tform_cerca_registres(db::Table& documents)
    : Form("form_cerca_registres", "Cerca de registres"),
      documents_(documents),
      nregistre_inicial(documents["nregistre"].text()) {
    Edit1->upperCase().maxLength(9).characters(11).hint("Format: AAA123456 X").onEnter([this] { search(); });
    DBGrid1->show(documents, {{"Nº Registre:", "nregistre", 12}, {"Títol:", "titol", Stretch}}).lines(12);
    DBGrid1->hint("Doble Click! per sel·leccionar").onActivate([this] { close(); });
    DBGrid1->onClick([this] { Edit1->setText(documents_["nregistre"].text()); });
    BtnVist->primary().hint("Cercar").enabledWhen([this] { return !Edit1->text().isEmpty(); }).onClick([this] {
        search();
    });
    BtnCancellar->hint("Cancel·lar [Esc]").onClick([this] { goBack(); });

    setLeastSize(620, 0);
    setContent(Column{
        Fields{{"Nº de registre:", Edit1}},
        DBGrid1,
        Row{Spacer, BtnVist, BtnCancellar},
    });
}

void Tform_cerca_registres::search() {
    if (documents_.findKey(Edit1->text())) return close();
    warn(unknownRegisterNumber);
    Edit1->clear();
    focus(Edit1);
}

void Tform_cerca_registres::goBack() {
    if (!documents_.findKey(nregistre_inicial)) {
        warn(unknownRegisterNumber);
        documents_.first();
    }
    close();
}

}  // namespace kelpo
