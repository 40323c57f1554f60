#pragma once

#include "platform/forms/kit.h"
#include "shell/cover/clock_face.h"

namespace kelpo {

/// The cover: the product's name, the progress of the daily checks, and the management tasks that are due.
class Tform_caratula : public Form {
public:
    Tform_caratula();

    /// Runs the daily checks, one step at each tick.
    void startChecks();
    QStringList tasks() const { return ListBox1->items(); }
    void addTask(const QString& task);
    /// Adds the task and starts the reminder.
    void addPendingTask(const QString& task);

private:
    void PasComprovacio();
    void showStep(const QString& label);
    void finishChecks();
    void runSelectedTask();
    void showTasks(const QStringList& tasks);
    bool mayClose() override { return false; }

    int pas_comprovacio = 0;
    Timer Timer1{this, 250, [this] { PasComprovacio(); }};
    ClockFace* Rellotge = make<ClockFace>("Rellotge");
    Section* PanelTasques = make<Section>("PanelTasques");
    ListBox* ListBox1 = make<ListBox>("ListBox1");
    Section* PanelProgres = make<Section>("PanelProgres");
    Gauge* CGauge1 = make<Gauge>("CGauge1");
    Label* Label6 = make<Label>("Label6");
};

inline QPointer<Tform_caratula> form_caratula;

/// While windows other than the cover are open, says that there are tasks on it.
void remindOfPendingTasks();

}  // namespace kelpo
