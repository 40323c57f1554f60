#include "statistics/Unit_estadistiques_avancades.h"

#include "statistics/Unit_llistat_estadistiques_avancades.h"
#include "statistics/advanced_statistics.h"

namespace kelpo {

Tform_estadistiques_avancades::Tform_estadistiques_avancades()
    : Form("form_estadistiques_avancades", "Estadístiques avançades") {
    const QDate yesterday = today().addDays(-1);
    for (DatePicker* picker : {DateTimePicker1, DateTimePicker2}) picker->setMaximumDate(yesterday);
    DateTimePicker1->setDate(today().addDays(-366));
    DateTimePicker2->setDate(yesterday);
    ComboBox1->items(movementItems()).onChange([this] { ComboBox1Change(); }).setIndex(-1);
    ComboBox2->onChange([this] { ComboBox2Change(); });
    ComboBox3->onChange([this] { ComboBox3Change(); });
    BtnImprimir->enabledWhen([this] { return !isWorking() && !ComboBox2->text().isEmpty(); }).onClick([this] {
        print();
    });
    BtnSortir->enabledWhen(notWorking());
    CGauge1->visibleWhen([this] { return isWorking(); });

    setContent(Column{
        Toolbar{BtnImprimir, Spacer, BtnSortir},
        styled("Estadístiques avançades", Look::Title),
        Row{
            grow(Group("1- Dates de l'estudi estadístic",
                       Fields{{"Data inicial:", DateTimePicker1}, {"Data final:", DateTimePicker2}})),
            grow(Group("2- Dades a representar", ComboBox1)),
        },
        Group("3- Nivell de detall",
              Fields(3, {{"Nivell 1", ComboBox2}, {"Nivell 2", ComboBox3}, {"Nivell 3", ComboBox4}})),
        Fields{{"Procesant...", CGauge1}},
    });
}

void Tform_estadistiques_avancades::ComboBox1Change() {
    ComboBox2->items(levelOptions(Movement(ComboBox1->currentIndex()), {})).setIndex(-1);
    ComboBox3->items({}).setIndex(-1);
    ComboBox4->items({}).setIndex(-1);
}

void Tform_estadistiques_avancades::ComboBox2Change() {
    ComboBox3->items(levelOptions(Movement(ComboBox1->currentIndex()), {ComboBox2->text()})).setIndex(-1);
    ComboBox4->items({}).setIndex(-1);
}

void Tform_estadistiques_avancades::ComboBox3Change() {
    ComboBox4->items(levelOptions(Movement(ComboBox1->currentIndex()), {ComboBox2->text(), ComboBox3->text()}))
        .setIndex(-1);
}

QStringList Tform_estadistiques_avancades::levels() const {
    QStringList chosen;
    for (const Combo* level : {ComboBox2, ComboBox3, ComboBox4})
        if (!level->text().isEmpty()) chosen << level->text();
    return chosen;
}

void Tform_estadistiques_avancades::print() {
    Tform_llistat_estadistiques_avancades report{ComboBox1->text(), levels(), DateTimePicker1->date(),
                                                 DateTimePicker2->date()};
    work([&] {
        report.counts = countMovements(Movement(ComboBox1->currentIndex()), report.first, report.last, report.levels,
                                       [this](int done, int steps) {
                                           CGauge1->setMaximum(steps);
                                           CGauge1->advance(done - CGauge1->value());
                                       });
    });
    report.print();
}

}  // namespace kelpo
