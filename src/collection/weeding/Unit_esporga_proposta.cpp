#include "collection/weeding/Unit_esporga_proposta.h"

#include "collection/weeding/Unit_llistat_esporga_proposta.h"
#include "library/availability.h"

namespace kelpo {

Tform_esporga_proposta::Tform_esporga_proposta() : Form("form_esporga_proposta", "Proposta d'esporga") {
    const Condition idle = notWorking();
    BtnVist->caption("Cacular").hint("Calcular").enabledWhen(idle).onClick([this] { calculate(); });
    BtnImprimir->hint("Imprimir [Ctrl+I]").enabledWhen([this] { return printable_ && !isWorking(); }).onClick([this] {
        print();
    });
    BtnSortir->enabledWhen(idle);
    Label1->look(Look::Strong);

    ComboBox1->items(db::texts("SELECT DISTINCT suport FROM 'SuportSerie.db'")).setIndex(0);
    ComboBox2->items(db::texts("SELECT DISTINCT serie FROM 'SuportSerie.db'")).setIndex(0);
    ComboBox3->items(availabilityNames()).setIndex(0);
    CSpinEdit1->range(1, 99999).setValue(2006);
    Edit1->upperCase().maxLength(25);
    DateTimePicker2->setDate(QDate(2006, 9, 30));
    CSpinEdit2->range(1, 99999).setValue(1);
    RadioGroup1->items({"...des de la data:"});
    RadioGroup1->button(0)->setObjectName("RadioButton1");
    DateTimePicker1->setDate(QDate(2006, 9, 30));

    // The printed criteria must be those of the list: any change waits for the next calculation.
    const Handler changed = [this] { printable_ = false; };
    for (CheckBox* box : {CheckBox7, CheckBox8, CheckBox9, CheckBox1, CheckBox5, CheckBox6, CheckBox2, CheckBox4})
        box->onChange(changed);
    for (Combo* list : {ComboBox1, ComboBox2, ComboBox3}) list->onChange(changed);
    CSpinEdit1->onChange(changed);
    CSpinEdit2->onChange(changed);
    Edit1->onChange(changed);
    DateTimePicker1->onChange(changed);
    DateTimePicker2->onChange(changed);
    RadioGroup1->onChange(changed);

    setLeastSize(620, 0);
    // The boxes tick their criteria; their captions stand in the column of labels, so that the values line up.
    setContent(Column{
        Toolbar{BtnVist, BtnImprimir, Spacer, BtnSortir},
        Fields{{"Suport:", Row{CheckBox7, ComboBox1}},
               {"Serie:", Row{CheckBox8, ComboBox2}},
               {"Disponibilitat:", Row{CheckBox9, ComboBox3}},
               {"Data edició anterior a:", Row{CheckBox1, CSpinEdit1}},
               {"Amb la signatura:", Row{CheckBox5, Edit1}},
               {"Data de baixa anterior a:", Row{CheckBox6, DateTimePicker2}},
               {"Nº de préstecs/consultes inferior a:", Row{CheckBox2, CSpinEdit2, RadioGroup1, DateTimePicker1}},
               {"Incloure els no esporgables", CheckBox4}},
        Label1,
    });
}

WeedingCriteria Tform_esporga_proposta::criteria() const {
    WeedingCriteria criteria;
    if (CheckBox7->isChecked()) criteria.support = ComboBox1->text();
    if (CheckBox8->isChecked()) criteria.series = ComboBox2->text();
    if (CheckBox9->isChecked()) criteria.availability = ComboBox3->text();
    if (CheckBox1->isChecked()) criteria.editedBefore = QString::number(CSpinEdit1->value());
    if (CheckBox5->isChecked()) criteria.signature = Edit1->text();
    if (CheckBox6->isChecked()) criteria.withdrawnBefore = DateTimePicker2->date();
    if (CheckBox2->isChecked()) {
        criteria.fewerUsesThan = CSpinEdit2->value();
        if (RadioGroup1->index() == 0) criteria.usesSince = DateTimePicker1->date();
    }
    criteria.includesUnweedable = CheckBox4->isChecked();
    return criteria;
}

void Tform_esporga_proposta::calculate() {
    printable_ = false;
    Label1->setText("Calculan....");
    // A failed calculation is shown, and the window is usable again.
    work([this] {
        const int found = proposeForWeeding(criteria());
        Label1->setText("S'han localitzat " + QString::number(found) + " documents esporgables");
        printable_ = true;
    });
}

void Tform_esporga_proposta::print() {
    Tform_llistat_esporga_proposta{.criteria = criteria().lines(), .documents = weedingProposal()}.print();
}

}  // namespace kelpo
