#include "readers/Unit_cerca_lectors.h"

namespace kelpo {

Tform_cerca_lectors::Tform_cerca_lectors(db::Table& readers)
    : Form("form_cerca_lectors", "Cerca de lectors"), readers_(readers) {
    const Handler searchTyped = [this] { search(Edit1->text()); };
    Edit1->upperCase().maxLength(10).characters(12).hint("Format: 12345678  X").onEnter(searchTyped);
    BtnVist->primary().hint("Cercar").enabledWhen([this] { return !Edit1->text().isEmpty(); }).onClick(searchTyped);
    BtnCancellar->hint("Cancel·lar [Esc]").onClick([this] { close(); });
    list.narrowed.connect(this, [this] { takeSelectedCard(); });
    list.DBGrid1->onClick([this] { takeSelectedCard(); }).onActivate([this] { search(list.card()); });

    setContent(Column{
        Row{styled("Nº de DNI:", Look::Caption), Edit1, BtnVist},
        list,
        Row{Spacer, BtnCancellar},
    });
}

void Tform_cerca_lectors::search(const QString& card) {
    if (readers_.findKey(card)) return close();
    inform("No s'ha trobat el Nº de DNI!");
    Edit1->clear();
    focus(Edit1);
}

bool Tform_cerca_lectors::previewKey(const QKeyEvent& event) {
    if (event.type() == QEvent::KeyRelease && focusedControl() == list.DBGrid1) takeSelectedCard();
    return false;
}

}  // namespace kelpo
