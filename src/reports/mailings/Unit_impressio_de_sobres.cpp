#include "reports/mailings/Unit_impressio_de_sobres.h"

#include "library/settings.h"
#include "reports/mailings/envelopes.h"

namespace kelpo {

Tform_impressio_de_sobres::Tform_impressio_de_sobres() : Form("form_impressio_de_sobres", "Impressió de sobres") {
    Label8->setText("A = " + QString::number(settings::sobres_a()));
    Label9->setText("B = " + QString::number(settings::sobres_b()));
    for (Label* mark : {Label2, Label5, Label6, Label7}) mark->look(Look::Caption).align(Qt::AlignHCenter);
    Label3->look(Look::Strong);
    BtnImprimir->onClick([this] { Tform_llistat_sobres{choice.group()}.print(); });

    // A drawing of the envelope, with what the two offsets of the configuration measure.
    const Item envelope =
        Row{Column{Spacer, Label6, Label5, Label7, Spacer}, grow(Column{Card(Column{Label3, Label4, Spacer}), Label2})};
    setLeastSize(640, 0);
    setContent(Column{
        Toolbar{BtnImprimir, Spacer, BtnSortir},
        Row{grow(Group("Lectors", choice.fields())),
            grow(Group("Posició de l'adreça al sobre", Column{envelope, Row{Label8, Spacer, Label9}}))},
    });
}

}  // namespace kelpo
