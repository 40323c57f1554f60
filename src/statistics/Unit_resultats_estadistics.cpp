#include "statistics/Unit_resultats_estadistics.h"

#include "reports/Unit_llistat_resultats.h"
#include "statistics/daily_counters.h"

namespace kelpo {
namespace {

/// The colour of the line, and of the titles, for each item of "Color".
const QColor schemes[] = {{255, 128, 0}, {128, 128, 128}, {0, 0, 0}};

}  // namespace

Tform_resultats_estadistics::Tform_resultats_estadistics()
    : Form("form_resultats_estadistics", "Resultats estadístics") {
    QStringList columns{"data"}, items;
    for (const DailyCounter& counter : dailyCounters()) {
        columns << counter.column;
        items << counter.chartItem;
    }
    Query1.setLines({"SELECT " + columns.join(", "), "FROM 'Estadistiques.db'",
                     "WHERE data >= :datamin1 AND data <= :datamax1", "ORDER BY data"});

    // Today's row is still changing, so the last day can be yesterday at most.
    DateTimePicker1->onChange([this] { draw(); }).setMaximumDate(today().addDays(-2));
    DateTimePicker1->setDate(today().addDays(-92));
    DateTimePicker2->onChange([this] { draw(); }).setMaximumDate(today().addDays(-1));
    DateTimePicker2->setDate(today().addDays(-1));
    ComboBox1->items(items).onChange([this] { draw(); }).setIndex(0);
    RadioGroup2->items({"Color", "Gris", "Negre"}).onChange([this] { draw(); }).setIndex(0);
    RadioGroup1->items({"Linies"}).setIndex(0);
    BtnCopiar->icon("edit-copy").caption("Copiar").hint("Copiar [Ctrl+C]").onClick([this] { DBChart1->copy(); });
    BtnImprimir->onClick([this] { Tform_llistat_resultats{DBChart1->shown()}.print(); });
    draw();

    setLeastSize(980, 560);
    setContent(Column{
        Toolbar{BtnCopiar, BtnImprimir, Spacer, BtnSortir},
        Row{
            Column{
                Group("Dates:", Column{DateTimePicker1, DateTimePicker2}),
                Group("Valors del gràfic", ComboBox1),
                Group("Color", RadioGroup2),
                Group("Gràfic", RadioGroup1),
                Spacer,
            },
            grow(Card(DBChart1)),
        },
    });
}

void Tform_resultats_estadistics::draw() {
    Query1.open({{"datamin1", DateTimePicker1->date()}, {"datamax1", DateTimePicker2->date()}});
    DBChart1->show(chartOfPeriod());
}

LineChart Tform_resultats_estadistics::chartOfPeriod() const {
    const DailyCounter& counter = dailyCounters().at(std::max(0, ComboBox1->currentIndex()));
    const QColor colour = schemes[std::max(0, RadioGroup2->index())];
    LineChart chart{.title = counter.chartTitle,
                    .axisTitle = "Nº",
                    .first = DateTimePicker1->date(),
                    .last = DateTimePicker2->date(),
                    .colour = colour,
                    .titleColour = colour};
    for (const db::Record& day : Query1.records())
        chart.points.emplace_back(day["data"].date(), day[counter.column].number());
    return chart;
}

}  // namespace kelpo
