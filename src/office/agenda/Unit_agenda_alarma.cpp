#include "office/agenda/Unit_agenda_alarma.h"

#include "office/agenda/agenda.h"

namespace kelpo {

Tform_agenda_alarma::Tform_agenda_alarma(const db::Record& entry)
    : Form("form_agenda_alarma", "Alarma de l'agenda d'activitats"), entry_(entry["autoindex"]) {
    stayOnTop();

    Image1->setFixedSize(22, 22);
    DBMemo1->readOnly().lines(4).setText(entry["activitat"].text());
    BtnCancellar->hint("Desactivar l'alarma [Esc]").onClick([this] {
        settle("alarma_activa=false, hora_alarma=NULL");
    });
    // The entry keeps its own alarm time, which its next occurrence copies.
    BtnRellotge->hint("Tornar a avisar d'aquí a 5 minuts [Ctrl+T]").onClick([this] {
        const auto leave = qScopeGuard([this] { close(); });
        putOffAgendaAlarm(entry_, {today(), snoozedUntil(now().time())});
    });
    // A recurring entry goes on to its next occurrence, as from the day view.
    BtnVist->primary().hint("Marquem l'activitat com a feta [Ctrl+G]").onClick([this] {
        const auto leave = qScopeGuard([this] { close(); });
        markDone(entry_);
        agendaChanged();
    });
    blink();
    Timer1.start();

    setContent(Column{
        Row{styled("Agenda", Look::Heading), Image1, Spacer,
            styled(entry["data"].text() + "  " + entry["hora"].text(), Look::Strong)},
        "A l'agenda i ha la següent anotació:",
        DBMemo1,
        Row{Spacer, BtnCancellar, BtnRellotge, BtnVist},
    });
}

void Tform_agenda_alarma::blink() {
    Image1->setImage(Image1->image().isNull() ? theme::icon("chronometer").pixmap(22).toImage() : QImage());
}

void Tform_agenda_alarma::settle(const QString& assignments, db::Params values) {
    // The window stays on top of all: it goes even when the change fails, or finds the entry gone.
    const auto leave = qScopeGuard([this] { close(); });
    values.emplace_back("entry", entry_);
    db::execute("UPDATE 'Agenda.db' SET " + assignments + " WHERE autoindex=:entry", values);
    agendaChanged();
}

}  // namespace kelpo
