#include "catalogue/labels/Unit_editor_titols_prestatges.h"

#include "reports/shelf_signs.h"

namespace kelpo {

Tform_editor_titols_prestatges::Tform_editor_titols_prestatges()
    : Form("form_editor_titols_prestatges", "Editor rètols prestatges") {
    RadioGroup1->items({"Capçaleres de prestatgeries", "Subdivisions de prestatges", "Abecedari"})
        .onChange([this] { RadioGroup1Click(); })
        .setIndex(Heading);
    Edit1->enabledWhen([this] { return RadioGroup1->index() != Alphabet; });
    CSpinEdit1->range(1, 5);
    CSpinEdit1->setValue(1);
    ComboBox1->editable().items({"A4", "A3"}).setText("A4");
    BtnImprimir->enabledWhen([this] { return RadioGroup1->index() == Alphabet || !Edit1->text().isEmpty(); })
        .onClick([this] { print(); });

    setLeastSize(460, 0);
    setContent(Column{
        Toolbar{BtnImprimir, Spacer, BtnSortir},
        Group("Tipus de impresió", RadioGroup1),
        Fields{{"Text a imprimir:", Edit1}, {"Nombre de còpies:", CSpinEdit1}, {"Format del paper:", ComboBox1}},
    });
}

void Tform_editor_titols_prestatges::RadioGroup1Click() {
    switch (RadioGroup1->index()) {
        case Heading: CSpinEdit1->range(1, 5); break;
        case Subdivision: CSpinEdit1->range(1, 9); break;
        default: CSpinEdit1->range(1, 1);
    }
}

void Tform_editor_titols_prestatges::print() const {
    if (RadioGroup1->index() == Alphabet) return Tform_llistat_abecedari{CSpinEdit1->value()}.print();
    Tform_llistat_titols_prestatges{RadioGroup1->index() == Heading ? Tform_llistat_titols_prestatges::Heading
                                                                    : Tform_llistat_titols_prestatges::Subdivision,
                                    Edit1->text(), CSpinEdit1->value(),
                                    ComboBox1->text() == "A3" ? QPageSize::A3 : QPageSize::A4}
        .print();
}

}  // namespace kelpo
