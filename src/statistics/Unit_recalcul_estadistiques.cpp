#include "statistics/Unit_recalcul_estadistiques.h"

#include "statistics/daily_counters.h"

namespace kelpo {

Tform_recalcul_estadistiques::Tform_recalcul_estadistiques()
    : Form("form_recalcul_estadistiques", "Recalcul de estadístiques") {
    // One recalculation a window: the stored days it shows are then the new ones.
    const Condition ready = [this] { return !recalculated_ && !isWorking(); };
    DateTimePicker1->enabledWhen(ready).setMaximumDate(today());
    DateTimePicker1->setDate(today());
    BtnVist->caption("Recalcular").hint("Recalcular des de la data [Ctrl+G]").enabledWhen(ready).onClick([this] {
        recalculate();
    });
    BtnSortir->enabledWhen(notWorking());
    for (Label* day : {Label2, Label3, Label4, Label10}) day->look(Look::Strong);
    showStoredDays();

    setLeastSize(560, 0);
    setContent(Column{
        Toolbar{BtnVist, Spacer, BtnSortir},
        styled("Recalcul d'estadístiques", Look::Title),
        Group("Dades desades",
              Fields{{"Primera data:", Label2}, {"Última data:", Label3}, {"Nombre de dades estadistiques:", Label4}}),
        Fields{{"Recalcular les dades estadistiques des del dia:", DateTimePicker1}},
        Group("Progrés", Fields{{"Recalculant dades del dia...", Label10},
                                {"Dies:", CGauge1},
                                {"Recompte:", CGauge2},
                                {"Temps restant (aprox)...", Label12}}),
    });
}

void Tform_recalcul_estadistiques::showStoredDays() {
    const QStringList days = db::texts("SELECT data FROM 'Estadistiques.db' WHERE data IS NOT NULL ORDER BY data");
    Label2->setText(days.value(0));
    Label3->setText(days.isEmpty() ? QString() : days.last());
    Label4->setText(QString::number(days.size()));
}

void Tform_recalcul_estadistiques::recalculate() {
    // A failure leaves the stored days as they were, so the user may try again.
    work([this] {
        started_.start();
        recalculateCountersFrom(DateTimePicker1->date(),
                                [this](QDate day, int done, int steps) { follow(day, done, steps); });
        recalculated_ = true;
        Label12->setText("00:00:00");
        showStoredDays();
    });
}

/// The tables are read for all the days at once in the first half of the steps: the second gauge shows that reading,
/// and the first the days written after it.
void Tform_recalcul_estadistiques::follow(QDate day, int done, int steps) {
    const int days = steps / 2;
    Label10->setText(dateText(day));
    CGauge2->setMaximum(days);
    CGauge2->advance(std::min(done, days) - CGauge2->value());
    CGauge1->setMaximum(days);
    CGauge1->advance(std::max(0, done - days) - CGauge1->value());
    if (done > 0) Label12->setText(timeLeftText(started_.elapsed() * (steps - done) / done));
    Label10->repaint();
    Label12->repaint();
}

QString timeLeftText(qint64 milliseconds) {
    const qint64 seconds = (milliseconds + 999) / 1000;
    return QString("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QChar('0'))
        .arg(seconds / 60 % 60, 2, 10, QChar('0'))
        .arg(seconds % 60, 2, 10, QChar('0'));
}

}  // namespace kelpo
