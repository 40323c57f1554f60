#pragma once

#include "circulation/controls/control_form.h"
#include "circulation/controls/reservation_lists.h"
#include "circulation/rules/reservations.h"
#include "platform/forms/controls/banner.h"

namespace kelpo {

/// Works through the reservations: tells readers that theirs is waiting, and lists what must go back to the shelves.
class Tform_control_reserves : public ControlForm {
public:
    Tform_control_reserves();

private:
    void opened() override;
    void declareToolbar();
    Item telephonePanel();
    Item shelvingPanel();

    const ReservationList& list() const { return reservationLists()[TabControl1->index()]; }
    void reload() override;
    void loadRows() override { RefrescarReserves(); }
    void RefrescarReserves();

    void remember(RegistreDesfer action);
    void sendMails(const QStringList& cards);
    void undo();
    void shelve(const QString& question, const db::Records& documents);

    QDate deadline_;
    RegistreDesfer lastAction_;
    TabStrip* TabControl1 = make<TabStrip>("TabControl1");
    ToolButton* BtnRellotge = make<ToolButton>("BtnRellotge");
    Button* BtnDevolucio = make<Button>("BtnDevolucio", "Retornar la reserva");
    Button* BtnMenys1 = make<Button>("BtnMenys1", "Borrar doc. senyalat");
    Button* BtnMenys2 = make<Button>("BtnMenys2", "Borrar tots els docs.");
    Label* Label7 = make<Label>("Label7");
    Label* Label9 = make<Label>("Label9");
    Label* Label14 = make<Label>("Label14");
    Banner* Label3 = make<Banner>("Label3", 6000);
};

inline QPointer<Tform_control_reserves> form_control_reserves;

}  // namespace kelpo
