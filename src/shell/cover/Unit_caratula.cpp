#include "shell/cover/Unit_caratula.h"

#include "shell/Unit_kelpo.h"
#include "shell/cover/pending_tasks.h"
#include "shell/logo.h"

namespace kelpo {
namespace {

constexpr int lastStep = 23;

void recordChecksDone(QDate day) {
    db::execute("UPDATE 'Personalitzacio.db' SET data_comp_ini=:day WHERE codi=:codi",
                {{"day", day}, {"codi", form_kelpo->codi_usuari}});
}

}  // namespace

Tform_caratula::Tform_caratula() : Form("form_caratula", {}) {
    form_kelpo->Timer4.stop();

    Rellotge->hint(dateText(today()));
    ListBox1->links().hint("Seleccioneu la tasca a reallitzar").noTabStop();
    ListBox1->onClick([this] { runSelectedTask(); }).onEnter([this] { runSelectedTask(); });
    CGauge1->hint("Progres...").setMaximum(lastStep);
    Label6->look(Look::Caption).elide();
    PanelTasques->content(Column{Separator, styled("Tasques de gestió pendents de realitzar:", Look::Strong), ListBox1})
        .visibleWhen([this] { return ListBox1->count() > 0; });
    PanelProgres->content(Column{CGauge1, Label6}).visibleWhen([this] { return Timer1.isRunning(); });

    setLeastSize(520, 0);
    setContent(Column{
        Row{Column{Spacer, brand(), Spacer}, Spacer, Rellotge},
        PanelTasques,
        PanelProgres,
    });
}

void Tform_caratula::startChecks() {
    Timer1.setRunning(true);
    fitContent();
    activate();
}

void Tform_caratula::PasComprovacio() {
    if (++pas_comprovacio == 1) showTasks({});
    CGauge1->setValue(pas_comprovacio);
    if (pas_comprovacio == lastStep) finishChecks();
}

void Tform_caratula::finishChecks() {
    Timer1.stop();
    pas_comprovacio = 0;
    fitContent();
    form_kelpo->watchServicesIfAllowed();
    const bool found = ListBox1->count() > 0;
    if (found) form_kelpo->Timer1.start();
    found ? activate() : sendToBack();
    // With tasks left undone, the next login checks again.
    recordChecksDone(today().addDays(found ? -1 : 0));
}

void Tform_caratula::addTask(const QString& task) {
    if (!tasks().contains(task)) showTasks(tasks() << task);
}

void Tform_caratula::showTasks(const QStringList& tasks) {
    ListBox1->items(tasks).lines(int(tasks.size()));
    fitContent();
}

void Tform_caratula::runSelectedTask() {
    const QString task = ListBox1->text();
    if (task.isEmpty()) return;
    form_kelpo->Timer1.stop();
    guarded([&] { runTask(task); });
    if (isClosed()) return;

    QStringList left = tasks();
    left.removeAll(task);
    showTasks(left);
    if (!left.isEmpty()) return form_kelpo->Timer1.start();
    sendToBack();
    recordChecksDone(today());
}

}  // namespace kelpo
