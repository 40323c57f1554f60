#include "collection/acquisitions/Unit_adquisicions.h"

#include "collection/acquisitions/acquisitions.h"
#include "reports/Unit_llistat_adquisicions.h"

namespace kelpo {

Tform_adquisicions::Tform_adquisicions() : Form("form_adquisicions", "Adquisicions") {
    const Condition idle = notWorking();
    BtnVist->caption("Calcular").hint("Calcular [Ctrl+G]").enabledWhen(idle).onClick([this] { calculate(); });
    BtnImprimir->hint("Imprimir [Ctrl+I]").enabledWhen(idle).onClick([] {
        Tform_llistat_adquisicions{db::all("SELECT * FROM 'Adquisicions.db'")}.print();
    });
    BtnSortir->enabledWhen(idle);
    RadioGroup1->items({"Descriptors principals", "Detal del descriptor:", "Tots els descriptors detallats"})
        .setIndex(0);
    ComboBox1->editable().items(db::texts("SELECT DISTINCT principal FROM 'Descriptors.db'"));
    ComboBox1->enabledWhen([this] { return RadioGroup1->index() == 1; });

    setLeastSize(620, 0);
    setContent(Column{
        Toolbar{BtnVist, BtnImprimir, Spacer, BtnSortir},
        Row{Group("Tipus de càlcul:", Column{RadioGroup1, ComboBox1}),
            Group(" Incloure: ", Column{CheckBox1, CheckBox2})},
        CGauge1,
        CGauge2,
        paragraph(
            "ATENCIÓ: Aquest procediment pot durar diversos minuts. Durant el procés no es poden realitzar altres "
            "operacions. No es pot interrompra.",
            Look::Warning),
    });
}

void Tform_adquisicions::calculate() {
    CGauge1->start(1);
    CGauge2->start(1);
    const AcquisitionsKind kinds[] = {AcquisitionsKind::MainTerms, AcquisitionsKind::DetailsOfOne,
                                      AcquisitionsKind::AllDetailed};
    // A failed calculation is shown, and the window is usable again.
    work([&] {
        computeAcquisitions({.kind = kinds[std::max(0, RadioGroup1->index())],
                             .mainTerm = ComboBox1->text(),
                             .keepsWithoutDocuments = CheckBox1->isChecked(),
                             .keepsWithoutLoans = CheckBox2->isChecked()},
                            {.mainTerms =
                                 [this](int finished, int of) {
                                     CGauge1->setMaximum(of);
                                     CGauge1->advance(finished - CGauge1->value());
                                 },
                             .details =
                                 [this](int finished, int of) {
                                     CGauge2->setMaximum(std::max(1, of));
                                     CGauge2->advance(finished - CGauge2->value());
                                 }});
    });
    // A calculation of the main terms alone has no details: both gauges end full.
    for (Gauge* gauge : {CGauge1, CGauge2}) gauge->advance(gauge->maximum());
}

}  // namespace kelpo
