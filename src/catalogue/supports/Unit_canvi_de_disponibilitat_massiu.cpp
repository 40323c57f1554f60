#include "catalogue/supports/Unit_canvi_de_disponibilitat_massiu.h"

#include "library/availability.h"

namespace kelpo {

Tform_canvi_de_disponibilitat_massiu::Tform_canvi_de_disponibilitat_massiu()
    : Form("form_canvi_de_disponibilitat_massiu", "Canvi de disponibilitat massiu") {
    const Condition adding = [this] { return Query1.isInserting(); };
    const Condition browsing = [this] { return !Query1.isInserting(); };
    const QStringList availabilities = currentAvailabilityNames();

    DBGrid1
        ->show(Query1, {{"Index", "Autoindex"},
                        {"Data final", "Data_final"},
                        {"Descriptors", "Descriptors", Stretch},
                        {"Disp. anterior", "Disponibilitat_anterior"},
                        {"N_disponibilitat", "N_disponibilitat"}})
        .enabledWhen(browsing);
    DBEdit1->bind(Query1, "Descriptors").enabledWhen(adding);
    DBComboBox1->items(QStringList{""} + availabilities).bind(Query1, "Disponibilitat_anterior").enabledWhen(adding);
    DBComboBox2->items(availabilities).bind(Query1, "N_disponibilitat").enabledWhen(adding);
    DateTimePicker1->enabledWhen(adding);

    BtnMes->hint("Afegir un canvi [Ctrl+Ins]").enabledWhen(browsing).onClick([this] { add(); });
    BtnVist->hint("Aplicar el canvi [Ctrl+G]").enabledWhen(adding).onClick([this] { store(); });
    BtnCancellar->enabledWhen(adding).onClick([this] {
        Query1.cancel();
        focus(DBGrid1);
    });
    // Its hint names the key of BtnMes, which keeps it; a row goes with Ctrl+Del, as in the list.
    BtnDesfer->hint("Desfer un canvi [Ctrl+Ins]")
        .shortcut("Ctrl+Del")
        .enabledWhen([this] { return Query1.isBrowsing(); })
        .onClick([this] { remove(); });
    BtnSortir->hint("Sortir [Crtl+F4]").shortcut("Ctrl+F4").enabledWhen(browsing);

    Query1.scrolled.connect(this, [this] {
        const QDate last = Query1["Data_final"].date();
        DateTimePicker1->setDate(last.isValid() ? last : today());
    });
    Query1.open();

    setLeastSize(760, 420);
    setContent(Column{
        Toolbar{BtnMes, BtnDesfer, Separator, BtnVist, BtnCancellar, Spacer, BtnSortir},
        DBGrid1,
        Fields(2, {{"Descriptors:", DBEdit1, Wide},
                   {"Amb disponibilitat:", DBComboBox1},
                   {"Nova disponibilitat:", DBComboBox2},
                   {"Fins el dia:", DateTimePicker1}}),
    });
}

void Tform_canvi_de_disponibilitat_massiu::add() {
    Query1.append();
    DateTimePicker1->setDate(today());
    focus(DBEdit1);
}

void Tform_canvi_de_disponibilitat_massiu::store() {
    Query1.set("Data_final", DateTimePicker1->date());
    Query1.post();
    focus(DBGrid1);
}

void Tform_canvi_de_disponibilitat_massiu::remove() {
    if (confirm("Voleu eliminar aquest canvi?", No)) Query1.remove();
}

}  // namespace kelpo
