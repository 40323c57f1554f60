#include "collection/periodicals/Unit_reclamacio_de_publicacions.h"

#include "library/periodicals_due.h"

namespace kelpo {

Tform_reclamacio_de_publicacions::Tform_reclamacio_de_publicacions(std::function<bool(const QString& isbn)> show)
    : Form("form_reclamacio_de_publicacions", "Reclamació de publicacions"), show_(std::move(show)) {
    Query1.setLines({"SELECT isbn, titol, data_prevista", latePeriodicals});
    DBGrid1->show(Query1, {{"ISBN", "isbn", 12}, {"Titol", "titol", Stretch}, {"Data prevista", "data_prevista", 12}});
    DBGrid1->onActivate([this] { choose(); });
    BtnVist->primary().icon("go-jump").hint("Veure la publicació").enabledWhen([this] { return !Query1.isEmpty(); });
    BtnVist->onClick([this] { choose(); });
    BtnCancellar->hint("Cancel·lar [Esc]").shortcut("Esc").onClick([this] { close(); });
    Query1.open({{"today", today()}});

    setLeastSize(620, 360);
    setContent(Column{
        styled("Publicacions periòdiques", Look::Heading),
        DBGrid1,
        Row{Spacer, BtnVist, BtnCancellar},
    });
}

void Tform_reclamacio_de_publicacions::choose() {
    if (show_(Query1["isbn"].text())) return close();
    warn("No s'ha trobat el Nº de ISSN de la publicació!");
}

}  // namespace kelpo
