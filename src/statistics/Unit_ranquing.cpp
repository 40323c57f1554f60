#include "statistics/Unit_ranquing.h"

#include "library/settings.h"
#include "reports/Unit_llistat_ranquing.h"
#include "statistics/rankings.h"

namespace kelpo {

Tform_ranquing::Tform_ranquing() : Form("form_ranquing", "Ranquing") {
    const QDate yesterday = today().addDays(-1);
    DateTimePicker1->setMaximumDate(yesterday);
    DateTimePicker1->setDate(std::min(yesterday, today().addDays(-settings::ranquings())));
    DateTimePicker2->setMaximumDate(yesterday);
    DateTimePicker2->setDate(yesterday);
    RadioGroup1
        ->items({"Documents més prestats", "Docs. més consultats", "Docs. més prestats o consultats",
                 "Els millors lectors de la biblioteca"})
        .setIndex(0);
    CSpinEdit1->range(-999, -1).setValue(settings::ranquing_compara());
    CGauge1->setMaximum(25);
    CGauge1->visibleWhen([this] { return isWorking(); });
    BtnImprimir->enabledWhen(notWorking()).onClick([this] { rankAndPrint(); });
    BtnSortir->enabledWhen(notWorking());

    setContent(Column{
        Toolbar{BtnImprimir, Spacer, BtnSortir},
        Fields{{"Data inicial:", DateTimePicker1}, {"Data final:", DateTimePicker2}},
        Group("Ranquing", RadioGroup1),
        Fields{{"Comparar amb (dies):", CSpinEdit1}},
        CGauge1,
    });
}

void Tform_ranquing::rankAndPrint() {
    const auto kind = RankingKind(RadioGroup1->index());
    const QDate first = DateTimePicker1->date(), last = DateTimePicker2->date();
    Ranking ranking;
    work([&] {
        CGauge1->start(25);
        ranking = rankPeriod(kind, first, last, CSpinEdit1->value(),
                             [this](int place) { CGauge1->advance(place - CGauge1->value()); });
    });
    if (kind == RankingKind::Readers) {
        n_lectors = ranking.ranked;
        Tform_llistat_ranquing_lectors{n_lectors, first, last, ranking.places}.print();
    } else {
        Tform_llistat_ranquing_llibres{int(kind), first, last, ranking.places}.print();
    }
    focus(BtnSortir);
}

}  // namespace kelpo
