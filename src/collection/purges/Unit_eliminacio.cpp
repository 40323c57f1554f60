#include "collection/purges/Unit_eliminacio.h"

#include "library/settings.h"

namespace kelpo {
namespace {

const QString growsWithoutEnd = " Aquesta taula creix sense límit, i una taula molt gran alenteix el programa.";
const QString cannotBeUndone = " L'eliminació és irreversible.";

bool confirmOkCancel(const QString& question) {
    return ask({.text = question,
                .icon = QMessageBox::Warning,
                .buttons = QMessageBox::Ok | QMessageBox::Cancel,
                .preset = Cancel}) == Ok;
}

}  // namespace

PurgeForm::PurgeForm(const QString& name, const QString& caption, const QString& instructions)
    : Form(name, caption), caption_(caption) {
    // The usual hint and key of the button, "Eliminar [Ctrl+Del]": a purge needs no mouse.
    BtnMenys->caption("Eliminar").enabledWhen([this] { return toRemove_ > 0 && !isWorking(); }).onClick([this] {
        purge();
    });
    BtnSortir->enabledWhen(notWorking());
    Memo1->readOnly().lines(4).setText(instructions);
    Memo1->noTabStop();
    Label4->look(Look::Strong).shows([this] { return QString::number(toRemove_); });
    Label6->look(Look::Strong);
}

void PurgeForm::lay(Item figures) {
    setLeastSize(560, 0);
    setContent(Column{
        Toolbar{BtnMenys, Spacer, BtnSortir},
        styled(caption_, Look::Heading),
        styled("Instruccions:", Look::Caption),
        Memo1,
        figures,
    });
}

DatedPurgeForm::DatedPurgeForm(DatedPurge purge)
    : PurgeForm(purge.name, purge.caption, purge.instructions), purge_(std::move(purge)) {
    DateTimePicker1->enabledWhen([this] { return pickerEnabled_ && !isWorking(); }).onChange([this] {
        toRemove_ = purge_.rows.count(bound());
    });
    Label8->look(Look::Strong);
    showStored(false);
    lay(Column{
        Fields{{purge_.boundCaption, DateTimePicker1}, {purge_.oldestCaption, Label8}},
        Row{styled("Amb la data sel·leccionada eliminareu", Look::Caption), Label4,
            styled("d'un total de ", Look::Caption), Label6, Spacer},
    });
}

/// The total, the oldest day and the picker, as the table now stands.
void DatedPurgeForm::showStored(bool noneDisables) {
    Label6->setText(QString::number(purge_.rows.total()));
    toRemove_ = 0;
    const QDate oldest = purge_.rows.oldest();
    DateTimePicker1->setDateRange(QDate(1900, 1, 1), today());
    if (oldest.isValid()) {
        DateTimePicker1->setDate(oldest);
        DateTimePicker1->setMinimumDate(oldest);
        Label8->setText(dateText(oldest));
        return;
    }
    Label8->setText("-");
    DateTimePicker1->setDate(noneDisables ? today() : today().addDays(-1));
    pickerEnabled_ = !noneDisables;
}

void DatedPurgeForm::purge() {
    const bool confirmed = purge_.asksOkCancel ? confirmOkCancel(purge_.question) : confirm(purge_.question, No);
    if (confirmed) work([this] { purge_.rows.remove(bound()); });
    if (confirmed || purge_.resetsOnCancel) showStored(true);
}

Tform_eliminacio_agenda::Tform_eliminacio_agenda()
    : DatedPurgeForm({.name = "form_eliminacio_agenda",
                      .caption = "Eliminació agenda",
                      .instructions = "Elimina les anotacions de l'agenda ja fetes anteriors a la data que trieu. Les "
                                      "anotacions pendents de fer es conserven, sigui quina sigui la seva data." +
                                      growsWithoutEnd + cannotBeUndone,
                      .boundCaption = "Eliminar anotacions de l'agenda anteriors a la data:",
                      .oldestCaption = "La anotació de l'agenda més antiga és del dia:",
                      .question = "Segur que voleu eliminar aquesta part de anotacions de l'agenda?",
                      .rows = doneAgendaEntries()}) {}

Tform_eliminacio_estadistiques::Tform_eliminacio_estadistiques()
    : DatedPurgeForm({.name = "form_eliminacio_estadistiques",
                      .caption = "Eliminació d'estadístiques",
                      .instructions = "Elimina les dades estadístiques diàries anteriors a la data que trieu, i amb "
                                      "elles l'historial d'ús dels serveis dels mateixos dies. Les dades posteriors "
                                      "no canvien." +
                                      growsWithoutEnd + cannotBeUndone,
                      .boundCaption = "Eliminar dades estadístiques anteriors a la data:",
                      .oldestCaption = "La dada estadistica més antiga és del dia:",
                      .question = "Segur que voleu eliminar aquesta part de les dades estadístiques?",
                      .asksOkCancel = true,
                      .rows = dailyStatistics()}) {}

Tform_eliminacio_historials::Tform_eliminacio_historials()
    : DatedPurgeForm({.name = "form_eliminacio_historials",
                      .caption = "Eliminació d'historials antics",
                      .instructions = "Elimina els préstecs, les reserves i les consultes ja tancats anteriors al dia "
                                      "abans de la data que trieu. Els préstecs i les reserves en curs es conserven "
                                      "sempre." +
                                      growsWithoutEnd + cannotBeUndone,
                      .boundCaption = "Eliminar l'historial de prestecs anteriors a la data:",
                      .oldestCaption = "El prèstec més antic és del dia",
                      .question = "Segur que voleu ELIMINAR aquesta part de l'HISTORIAL de PRÉSTEC?",
                      .asksOkCancel = true,
                      .boundShift = -1,
                      .resetsOnCancel = true,
                      .rows = loanHistory()}) {}

Tform_eliminacio_duplicats::Tform_eliminacio_duplicats()
    : PurgeForm("form_eliminacio_duplicats", "Eliminació duplicats",
                "Elimina les còpies més antigues de les cartes i els correus enviats als lectors, i en conserva les "
                "més recents, tantes com diu la configuració." +
                    growsWithoutEnd + cannotBeUndone) {
    toRemove_ = lettersBeyond(settings::duplicats_min());
    Label6->setText(QString::number(lettersBeyond(0)));
    lay(Row{styled("Amb aquest procés eliminareu", Look::Caption), Label4, styled("d'un total de ", Look::Caption),
            Label6, Spacer});
}

void Tform_eliminacio_duplicats::purge() {
    if (!confirm("Segur que voleu eliminar duplicats de documents ?", No)) return;
    work([] { removeLettersBeyond(settings::duplicats_min()); });
    toRemove_ = 0;
    Label6->setText(QString::number(lettersBeyond(0)));
}

Tform_eliminacio_lectors::Tform_eliminacio_lectors()
    : PurgeForm("form_eliminacio_lectors", "Eliminació de lectors caducats",
                "Elimina els lectors que fa molts anys que no han renovat el carnet (tants com diu la configuració) i "
                "que no tenen cap document en préstec ni reservat, amb tot el seu historial de préstecs i les còpies "
                "de les cartes que se'ls han enviat." +
                    cannotBeUndone) {
    Label3->look(Look::Strong).shows([this] { return QString::number(toRemove_); });
    lay(Row{styled("S'han trobat", Look::Caption), Label3,
            styled("lectors amb el carnet caducat des de fa molts anys", Look::Caption), Spacer});
}

void Tform_eliminacio_lectors::opened() {
    // Without a valid number of years it offers nothing.
    guarded([this] { toRemove_ = longExpiredReaderCount(); });
}

void Tform_eliminacio_lectors::purge() {
    if (!confirm("Segur que voleu eliminar aquests lectors i els seu historials?", No)) return;
    work([] { removeLongExpiredReaders(); });
    toRemove_ = 0;
    if (longExpiredReaderCount() > 0)
        warn("No s'han pogut eliminar tots els lectors per que alguns tenen documents en préstec");
}

}  // namespace kelpo
