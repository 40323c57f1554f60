#include "statistics/Unit_estadistiques_dades_generals.h"

#include "statistics/Unit_impressio_estadistiques.h"
#include "statistics/daily_counters.h"

namespace kelpo {

Tform_estadistiques_dades_generals::Tform_estadistiques_dades_generals()
    : Form("form_estadistiques_dades_generals", "Estadístiques dades generals") {
    const Condition filled = [this] { return !filling_; };
    BtnImprimir->hint("Imprimeiz les dades d'una data  a seleccionar [Ctrl+I]").enabledWhen(filled).onClick([this] {
        openSubordinate(form_impressio_estadistiques);
    });
    BtnSortir->enabledWhen(filled);
    CGauge1->visibleWhen([this] { return filling_; });
    Label3->look(Look::Strong);
    Label34->look(Look::Heading).shows([this] {
        return loansPerReader(today_["en_prestec"].integer(), today_["lectors_registrats"].integer());
    });

    auto* services = make<Grid>("DBGrid2");
    services->show(services_, {{"Data", "data", 12}, {"Servei", "nomservei", Stretch}, {"Usos", "n", 8}});
    PageControl1
        ->page("Documents",
               page("DBGrid1", "Documents",
                    {Row{styled("Ratis:", Look::Strong), styled("Préstec / Lectors:", Look::Caption), Label34}}))
        .page("Serveis", services)
        .page("Lectors", page("DBGrid3", "Lectors"))
        .page("Préstecs i devolucions", page("DBGrid4", "Préstecs i devolucions"));

    setLeastSize(1060, 540);
    setContent(Column{
        Toolbar{BtnImprimir, Separator, styled("Estadístiques a dia:  ", Look::Caption), Label3, CGauge1, Spacer,
                BtnSortir},
        PageControl1,
    });
    Timer1.start();
}

/// Today's figures, each on a tile, over a grid of the earlier days.
Item Tform_estadistiques_dades_generals::page(const QString& grid, const QString& group, const Items& besides) {
    Items tiles;
    std::vector<GridColumn> columns{{"Data", "data", 11}};
    for (const DailyCounter& counter : dailyCounters()) {
        if (counter.group != group) continue;
        Label* figure = &make<Label>(counter.column)->look(Look::Banner).bind(today_, counter.column);
        tiles.push_back(grow(Card(Column{styled(counter.onScreen, Look::Caption), figure})));
        columns.push_back({counter.onScreen.chopped(1), counter.column, 9});
    }

    Items lines{Row(tiles)};
    lines.insert(lines.end(), besides.begin(), besides.end());
    lines.push_back(styled("Estadístiques de dies anteriors:", Look::Caption));
    // The figures spread over the width, as their tiles do above them.
    lines.push_back(&make<Grid>(grid)->show(earlierDays_, columns).spread());
    return Column(lines);
}

void Tform_estadistiques_dades_generals::fill() {
    Timer1.stop();
    const auto finish = qScopeGuard([this] { filling_ = false; });
    work([this] {
        updateCounters([this](QDate day, int done, int steps) {
            Label3->setText(dateText(day));
            CGauge1->setMaximum(steps);
            CGauge1->advance(done - CGauge1->value());
        });
        Label3->setText(dateText(today()) + ' ' + timeText(now().time()));
        showCounters();
    });
}

void Tform_estadistiques_dades_generals::showCounters() {
    today_.open({{"data", today()}});
    earlierDays_.open({{"data", today()}});
    earlierDays_.last();
    services_.open();
}

}  // namespace kelpo
