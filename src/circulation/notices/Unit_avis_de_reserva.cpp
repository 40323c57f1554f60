#include "circulation/notices/Unit_avis_de_reserva.h"

#include "library/rights.h"
#include "library/settings.h"
#include "shell/cover/pending_tasks.h"
#include "shell/frame/menus.h"
#include "shell/frame/signals.h"

namespace kelpo {

Tform_avis_de_reserva::Tform_avis_de_reserva() : ScanProofForm("form_avis_de_reserva", "Avís de reserva") {
    const Condition mayManage = [allowed = rights::controlreserves()] { return allowed; };
    Label1->look(Look::Heading).wrap().align(Qt::AlignHCenter);
    Label10->look(Look::Alert).wrap().align(Qt::AlignHCenter).visibleWhen(mayManage);
    LMDSimpleLabel1->look(Look::Instruction).wrap().align(Qt::AlignHCenter).setMinimumHeight(48);
    QSizePolicy keepsItsRoom = LMDSimpleLabel1->sizePolicy();
    keepsItsRoom.setRetainSizeWhenHidden(true);
    LMDSimpleLabel1->setSizePolicy(keepsItsRoom);
    blinking_.start();

    BtnRellotge->icon("chronometer").hint("Recordar d'aquí a 10 minuts").visibleWhen(mayManage);
    BtnRellotge->onClick([this] { remindLater(); });
    BtnVist->icon("dialog-ok-apply").hint("Donar per avisat [Ctrl+G]").visibleWhen(mayManage).onClick([this] {
        managesNow_ = true;
        close();
    });
    BtnCancellar->icon("window-close").onClick([this] { close(); });

    setLeastSize(600, 0);
    setContent(Column{
        Card(Column{Label1, Label10, LMDSimpleLabel1}),
        Row{BtnRellotge, BtnVist, Spacer, BtnCancellar},
    });
}

void Tform_avis_de_reserva::remindLater() {
    noticePutOff(tasks::notifyReservations);
    close();
}

void Tform_avis_de_reserva::blink() {
    const bool shows = LMDSimpleLabel1->isHidden();
    LMDSimpleLabel1->setVisible(shows);
    blinking_.setInterval(shows ? 500 : 2000);
}

/// Any key presses the focused button when it is let go, but not the key whose press made the return.
bool Tform_avis_de_reserva::previewKey(const QKeyEvent& event) {
    if (settings::bar_code_protec()) return ScanProofForm::previewKey(event);
    static const QSet<int> moving{Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt};
    if (moving.contains(event.key())) return false;

    // Qt does not mark every repeat of a held key, but a repeat's press has the time of the release before it.
    const std::pair<int, quint64> stroke{event.key(), event.timestamp()};
    if (event.type() == QEvent::KeyRelease) lastRelease_ = stroke;
    if (event.isAutoRepeat() || (event.type() == QEvent::KeyPress && stroke == lastRelease_)) return true;

    if (event.type() == QEvent::KeyPress) {
        pressedHere_ << event.key();
        if (keyOf(event) == keyInHint(BtnVist->toolTip()) && BtnVist->isVisible()) focus(BtnVist);
    } else if (auto* button = qobject_cast<QAbstractButton*>(focusedControl());
               button && pressedHere_.remove(event.key())) {
        button->click();
    }
    return true;
}

Handler AvisReserva() {
    const bool managesNow = openModal(form_avis_de_reserva)->wantsToManageNow();
    return [managesNow] {
        if (managesNow) clickMenu("menu_control_de_reserves");
    };
}

}  // namespace kelpo
