#include "statistics/Unit_impressio_estadistiques.h"

#include "statistics/Unit_llistat_estadistiques.h"

namespace kelpo {

Tform_impressio_estadistiques::Tform_impressio_estadistiques()
    : Form("form_impressio_estadistiques", "Impressió estadístiques") {
    DateTimePicker1->setDate(today().addDays(-1));
    BtnImprimir->onClick([this] { printDailyCounters(DateTimePicker1->date()); });
    BtnCancelar->icon("dialog-cancel").caption("Cancel·lar").hint("Cancel·lar [Esc]").onClick([this] {
        requestClose();
    });

    setContent(Column{
        Toolbar{BtnImprimir, Spacer, BtnCancelar},
        Fields{{"Sel·leccioneu la data a imprimir", DateTimePicker1}},
    });
}

}  // namespace kelpo
