#include "shell/users/Unit_cerca_seguretat.h"

#include "library/rights.h"

namespace kelpo {

Tform_cerca_seguretat::Tform_cerca_seguretat(db::DataSet& users) : Form("form_cerca_seguretat", "Cerca seguretat") {
    std::vector<GridColumn> columns{{"Codi", "codi"}, {"Nom", "nom", 28}};
    for (const RightDescription& each : allRights())
        columns.push_back({each.caption, each.right.column, Auto, {}, Centred});
    DBGrid1->show(users, columns).lines(9).onActivate([this] { close(); });
    DBGrid1->setMaximumWidth(720);
    BtnVist->primary().hint("Cercar [Ctrl+G]").onClick([this] { close(); });
    addShortcut("Esc", [this] { close(); });

    setContent(Column{
        styled("Cercar seguretat", Look::Caption),
        DBGrid1,
        Row{Spacer, BtnVist},
    });
}

}  // namespace kelpo
