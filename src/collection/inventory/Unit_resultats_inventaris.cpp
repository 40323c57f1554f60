#include "collection/inventory/Unit_resultats_inventaris.h"

#include "collection/inventory/Unit_impressio_resultats_inventaris.h"
#include "collection/inventory/inventory.h"

namespace kelpo {
namespace {

struct ResultColumn {
    QString title, column, legend;
};

const std::vector<ResultColumn> resultColumns{
    {"Data inv.", "data", "data d'inici de l'inventari"},
    {"Sig.", "signatura", "Signatura de l'inventari parcial"},
    {"doc inv.", "documents_inventariats", "documents inventariats"},
    {"docs. rec.", "documents_procedents_pres", "documents recuperats (prestecs, reserves, altes...)"},
    {"total inv.", "total_documents_inventari", "total de documents inventariats"},
    {"docs. fal.", "documents_faltes", "documents que es troven a faltar"},
    {"docs. rep.", "documents_repetits", "documents que s'han inventariat dos o més vegades."},
    {"docs. no reg.", "documents_no_registrats", "documents inventariats no registrats."},
    {"docs. b.", "documents_baixa", "documents que s'han inventariat i estan registrats en baixa."},
    {"reg. con.", "registres_consulta", "total registres de consulta"},
    {"reg. pré.", "registres_prestec", "total registres de préstec"},
    {"reg. red.", "registres_reduit", "total registres préstec reduït"},
    {"reg. cap set.", "registres_cap_setmana", "total registres cap de setmana"},
    {"reg. des.", "registres_desconeguda", "disponiblitat desconeguda"},
    {"reg. bai.", "registres_baixa", "total registres de baixa"},
    {"reg. rev.", "registres_revisio", "registres en revisió"},
};

}  // namespace

Tform_resultats_inventaris::Tform_resultats_inventaris() : Form("form_resultats_inventaris", "Resultats d'inventaris") {
    const Condition hasRows = [this] { return !Query1.isEmpty(); };
    BtnImprimir->hint("Imprimir [Ctrl+I]").enabledWhen(hasRows).onClick([this] {
        openSubordinate(form_impressio_resultats_inventaris, Query1.current(), Query1.index() == Query1.count() - 1);
    });
    BtnMenys->hint("Eliminar [Ctrl+Del]").enabledWhen(hasRows).onClick([this] { remove(); });
    BtnSortir->hint("Sportir [Ctrl+F4]");

    std::vector<GridColumn> columns;
    Items legend[2];
    for (const ResultColumn& each : resultColumns) {
        columns.push_back({each.title, each.column,
                           each.column == "data"        ? 11
                           : each.column == "signatura" ? 8
                                                        : Auto});
        legend[legend[0].size() >= resultColumns.size() / 2].push_back(
            Row{styled(each.title, Look::Strong), styled(each.legend, Look::Caption), Spacer});
    }
    // An empty last column takes the spare width, so that the figures stay close to their titles.
    columns.push_back({.width = 1, .text = [](const db::Record&) { return QString(); }});
    DBGrid1->show(Query1, columns);
    Query1.open();
    Query1.last();

    setLeastSize(1300, 560);
    setContent(Column{
        Toolbar{BtnImprimir, BtnMenys, Spacer, BtnSortir},
        DBGrid1,
        Card(Row{grow(Column(legend[0])), grow(Column(legend[1]))}),
    });
}

void Tform_resultats_inventaris::remove() {
    if (confirm("Segur que voleu ELIMINAR les dades d'aquest inventari?", No)) removeResults(Query1);
}

}  // namespace kelpo
