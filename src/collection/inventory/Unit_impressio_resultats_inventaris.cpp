#include "collection/inventory/Unit_impressio_resultats_inventaris.h"

#include "collection/inventory/inventory.h"
#include "reports/Unit_llistat_inventari.h"
#include "reports/Unit_llistat_resum_inventaris.h"

namespace kelpo {
namespace {

struct IncidentList {
    QString option, incident, subtitle;
};

const IncidentList incidentLists[] = {
    {"Documents registrats que es troven a faltar a l'inventari", "falta", "Documents que es troben a faltar"},
    {"Documents inventariats més d'una vegada", "Repetit", "Documents inventariats repetits"},
    {"Documents inventariats que estan registrats en 'Baixa'", "Baixa", "Documents inventariat en 'baixa'"},
    {"Documents inventariats no registrats", "No registrat", "Documents inventariats no registrats"},
};

}  // namespace

Tform_impressio_resultats_inventaris::Tform_impressio_resultats_inventaris(db::Record results, bool isLast)
    : Form("form_impressio_resultats_inventaris", "Impressió resultats inventaris"), results_(std::move(results)) {
    QStringList options{"Resum de l'inventari seleccionat"};
    for (const IncidentList& each : incidentLists) options << each.option;
    RadioGroup1->items(options).setIndex(0);
    // The incidents are those of the last inventory, kept only until the next one starts.
    const bool incidentsAreTheirs = areIncidentsOf(results_, isLast);
    for (int index = 0; index < 5; ++index) {
        QAbstractButton* button = RadioGroup1->button(index);
        button->setObjectName("RadioButton" + QString::number(index == 0 ? 1 : index + 2));
        button->setEnabled(index == 0 || incidentsAreTheirs);
    }
    BitBtn1->primary().hint("Imprimir [Ctrl+I]").onClick([this] { print(); });
    BtnSortir->hint("Sortir [Ctrl+F4]").onClick([this] { close(); });

    setContent(Column{
        RadioGroup1,
        Row{Spacer, BitBtn1, BtnSortir},
    });
}

void Tform_impressio_resultats_inventaris::print() {
    if (RadioGroup1->index() <= 0) return Tform_llistat_resum_inventaris{results_}.print();
    const IncidentList& chosen = incidentLists[RadioGroup1->index() - 1];
    Tform_llistat_inventari{.results = results_,
                            .subtitle = chosen.subtitle,
                            .documents = inventoryIncidents(chosen.incident),
                            .numbersOnly = chosen.incident == "No registrat"}
        .print();
}

}  // namespace kelpo
