#include "shell/cover/Unit_caratula.h"

#include "library/Unit_modul_dades.h"
#include "library/session.h"
#include "platform/forms/desktop.h"
#include "shell/cover/daily_checks.h"
#include "shell/cover/pending_tasks.h"
#include "shell/frame/logo.h"
#include "shell/frame/signals.h"
#include "shell/frame/watchers.h"

namespace kelpo {
namespace {

void recordChecksDone(QDate day) {
    db::execute("UPDATE 'Personalitzacio.db' SET data_comp_ini=:day WHERE codi=:codi",
                {{"day", day}, {"codi", session.codi_usuari}});
}

}  // namespace

Tform_caratula::Tform_caratula() : Form("form_caratula", {}) {
    // The services' warnings wait until the first checks are done.
    setWatching(Watcher::EndingServices, false);
    taskPending.connect(this, [this](const QString& task) { addPendingTask(task); });
    noticePutOff.connect(this, [this](const QString& task) {
        addPendingTask(task);
        sendToBack();
    });

    Rellotge->hint(dateText(today()));
    ListBox1->links().hint("Seleccioneu la tasca a reallitzar").noTabStop();
    ListBox1->onPick([this] { runSelectedTask(); }).onEnter([this] { runSelectedTask(); });
    CGauge1->hint("Progres...").setMaximum(lastDailyStep);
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
    CGauge1->setValue(++pas_comprovacio);
    if (pas_comprovacio == firstDailyStep) {
        showStep("Preparant...");
        showTasks({});
    }
    for (const DailyCheck& check : dailyChecks()) {
        if (check.step != pas_comprovacio || !check.isWanted()) continue;
        if (!check.label.isEmpty()) showStep(check.label);
        if (const QString task = check.run(); !task.isEmpty()) addTask(task);
    }
    if (pas_comprovacio == lastDailyStep) finishChecks();
}

void Tform_caratula::showStep(const QString& label) {
    Label6->setText(label);
    Label6->repaint();
}

void Tform_caratula::finishChecks() {
    Timer1.stop();
    showStep("Finalitzant");
    pas_comprovacio = 0;
    CGauge1->setValue(0);
    fitContent();
    watchServicesIfAllowed();
    const bool tasques_trobades = ListBox1->count() > 0;
    setWatching(Watcher::PendingTasks, tasques_trobades);
    // Found tasks wait where the window stands: a desk that was opened meanwhile keeps the keyboard.
    if (!tasques_trobades) sendToBack();
    // With tasks left undone, the next login checks again.
    recordChecksDone(today().addDays(tasques_trobades ? -1 : 0));
    modul_dades->reloadSettings();
}

void Tform_caratula::addTask(const QString& task) {
    if (!tasks().contains(task)) showTasks(tasks() << task);
}

void Tform_caratula::addPendingTask(const QString& task) {
    addTask(task);
    setWatching(Watcher::PendingTasks, true);
}

void Tform_caratula::showTasks(const QStringList& tasks) {
    ListBox1->items(tasks).lines(int(tasks.size()));
    fitContent();
}

void Tform_caratula::runSelectedTask() {
    const QString task = ListBox1->text();
    if (task.isEmpty()) return;
    setWatching(Watcher::PendingTasks, false);
    guarded([&] { runTask(task); });
    if (isClosed()) return;

    QStringList left = tasks();
    left.removeAll(task);
    showTasks(left);
    if (!left.isEmpty()) return restartWatching(Watcher::PendingTasks);
    sendToBack();
    recordChecksDone(today());
}

void remindOfPendingTasks() {
    if (Desktop::instance()->forms().size() < 2 || !form_caratula || form_caratula->tasks().isEmpty()) return;
    inform("Hi han tasques de gestió pendents de realitzar.");
    if (isWatching(Watcher::PendingTasks)) restartWatching(Watcher::PendingTasks);
}

}  // namespace kelpo
