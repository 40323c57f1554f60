#include "catalogue/register/Unit_historial_del_document.h"

#include "library/ranking.h"
#include "library/records.h"
#include "schema/schema.h"

namespace kelpo {
namespace {

/// The anonymous reader may have no name, and would then show as a lone comma.
QString readerName(const db::Record& row) {
    return row["nnom"].text() == ", " ? QString() : row["nnom"].text();
}

}  // namespace

Tform_historial_del_document::Tform_historial_del_document(const db::Record& document)
    : Form("form_historial_del_document", "Historial del document") {
    const QString number = document["nregistre"].text();
    Query2.open({{"nregistre", number}});
    Label2->look(Look::Strong).elide().setText(document["titol"].isBlank() ? "Desconegut" : document["titol"].text());
    Label3->setText("Nº de lectures: " + QString::number(Query2.count()));
    if (!Query2.isEmpty()) Label5->setText(PosicioRanquingDocument(number).text);

    DBGrid1->show(Query2, {{"Nom", "nnom", Stretch, "nnom", 0, readerName},
                           {"D.Consulta", "dataconsulta", Auto, "dataconsulta"},
                           {"D.Reserva", "datareserv", Auto, "datareserv"},
                           {"D.Préstec", "datapreste", Auto, "datapreste"},
                           {"D.Retorn", "dataretorn"},
                           {"D.Retornat", "d_retornat", Auto, "d_retornat"}});
    DBGrid1->lines(12).onTitleClick([this](const GridColumn&) { focus(BtnSortir); });
    BtnSortir->onEnter([this] { close(); });
    leadsToReader(BtnCarnet->icon("user-identity").hint("Registre del lector [Ctrl+F9]"), jumps::ObrirFitxaLector);
    leadsToReader(BtnPrestec->icon("view-pim-tasks").hint("Fitxa del préstec [Ctrl+F7]"), jumps::readerAtDesk);

    setLeastSize(820, 0);
    setContent(Column{
        Toolbar{&BtnCarnet->caption("Lector"), &BtnPrestec->caption("Préstecs"), Spacer, BtnSortir},
        Fields{{"Titol:", Label2}},
        DBGrid1,
        Row{Label3, Spacer, Label5},
    });
}

void Tform_historial_del_document::leadsToReader(ToolButton& button, const Jump<const QString&>& jump) {
    button.enabledWhen(
        [this, &jump] { return !Query2.isEmpty() && Query2["dni"].text() != anonymousReader && jump.isAvailable(); });
    // Closing brings the register forward, so it has to come first.
    button.onClick([this, &jump] {
        close();
        if (!readerExists(Query2["dni"].text())) return warn("No s'ha trobat el Nº de Registre del lector!");
        jump(Query2["dni"].text());
    });
}

}  // namespace kelpo
