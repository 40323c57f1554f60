#include "readers/Unit_cerca_lectors2.h"

namespace kelpo {

Tform_cerca_lectors2::Tform_cerca_lectors2(std::function<void(const QString&)> chosen)
    : Form("form_cerca_lectors2", "Cerca de lectors") {
    const Handler choose = [this, chosen] {
        close();
        chosen(list.card());
    };
    list.DBGrid1->hint("Fes doble-Click!").onActivate(choose);
    BtnVist->primary().hint("Cercar").enabledWhen([this] { return !list.rows.isEmpty(); }).onClick(choose);
    BtnCancellar->hint("Cancel·lar [Esc]").onClick([this] { close(); });

    setContent(Column{list, Row{Spacer, BtnVist, BtnCancellar}});
}

}  // namespace kelpo
