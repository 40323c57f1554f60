#include "office/agenda/Unit_agenda.h"

#include "library/calendar.h"
#include "library/session.h"
#include "office/agenda/Unit_agenda_altes.h"
#include "office/agenda/agenda.h"
#include "reports/Unit_llistat_agenda.h"

namespace kelpo {
namespace {

const QString pendingOnly = "data=:data AND fet='No' AND (codi=:codi OR codi IS NULL)",
              doneToo = "data=:data AND (codi=:codi OR codi IS NULL)";

}  // namespace

Tform_agenda::Tform_agenda() : Form("form_agenda", "Agenda d'activitats"), data_agenda(today()) {
    const Condition hasEntries = [this] { return !Query1.isEmpty(); };
    BtnHistorial->icon("view-history").caption("Veure tots").hint("Veure tots [Ctrl+H]");
    BtnHistorial->downWhen([this] { return showsAll_; }).onClick([this] { toggleAll(); });
    BtnImprimir->hint("Imprimir l'agenda del dia [Ctrl+I]").enabledWhen(hasEntries).onClick([this] { print(); });
    BtnPrimer->hint("-7 dies").onClick([this] { CarregarDia(data_agenda.addDays(-7)); });
    BtnAnterior->hint("Dia anterior").onClick([this] { CarregarDia(data_agenda.addDays(-1)); });
    BtnAvui->icon("go-home").caption("Avui").hint("Avui").onClick([this] { CarregarDia(today()); });
    BtnAvui->enabledWhen([this] { return data_agenda != today(); });
    BtnSeguent->hint("Següent dia").onClick([this] { CarregarDia(data_agenda.addDays(1)); });
    BtnUltim->hint("+7 dies").onClick([this] { CarregarDia(data_agenda.addDays(7)); });
    BtnVist->hint("Donar per fet [Ctrl+G]").caption("Fet").enabledWhen(hasEntries).onClick([this] { toggleDone(); });
    BtnMes->onClick([this] { openEditor(true); });
    BtnMenys->enabledWhen(hasEntries).onClick([this] { remove(); });

    Label3->look(Look::Heading);
    Label6->look(Look::Alert);
    Label4->look(Look::Strong).shows([this] { return "Total activitats: " + QString::number(Query1.count()); });
    DBGrid1->show(Query1, {{"Hora", "hora", Auto, "hora"},
                           {"Activitat", "activitat", Stretch, "activitat"},
                           {"Hora avís", "hora_alarma", Auto, "hora_alarma"},
                           {"Fet", "fet"}});
    DBGrid1->hint("Fes Doble-Clic per modificar").lines(12).onActivate([this] { openEditor(false); });

    CarregarDia(data_agenda);
    agendaChanged.connect(this, [this] { reload(); });

    setLeastSize(720, 480);
    setContent(Column{
        Toolbar{BtnHistorial, BtnImprimir, Separator, BtnPrimer, BtnAnterior, BtnAvui, BtnSeguent, BtnUltim, Separator,
                BtnVist, BtnMes, BtnMenys, Spacer, BtnSortir},
        Row{"Activitats previstes pel dia:", Label3, Spacer, Label6},
        grow(DBGrid1),
        Row{Spacer, Label4},
    });
}

void Tform_agenda::CarregarDia(QDate day) {
    data_agenda = day;
    reload();
    MostrarNomDia();
    MarcarFestiu();
}

void Tform_agenda::MostrarNomDia() {
    Label3->setText(weekdayName(data_agenda) + " " + dateText(data_agenda));
    Label3->look(data_agenda == today() ? Look::Instruction : Look::Heading);
}

void Tform_agenda::MarcarFestiu() {
    Label6->setVisible(!Calendar::load().isOpen(data_agenda));
}

void Tform_agenda::reload() {
    Query1.open({{"data", data_agenda}, {"codi", session.codi_usuari}});
}

void Tform_agenda::toggleAll() {
    showsAll_ = !showsAll_;
    Query1.where(showsAll_ ? doneToo : pendingOnly);
    BtnHistorial->hint(showsAll_ ? "Veure anotacions pendents [Ctrl+H]" : "Veure totes les anotacions [Ctrl+H]");
    reload();
}

void Tform_agenda::toggleDone() {
    const db::Value entry = Query1["autoindex"];
    if (Query1["fet"].text() == "No") {
        if (!confirm("Voleu donar per feta l'activitat senyalada?", No)) return;
        markDone(entry);
    } else {
        if (!confirm("Voleu marcar l'activitat senyalada com a pendent de fer?", No)) return;
        markPending(entry);
    }
    reload();
}

void Tform_agenda::remove() {
    if (!confirm("Segur que voleu eliminar l'activitat senyalada sense deixar rastre?", No)) return;
    removeEntry(Query1["autoindex"]);
    reload();
}

void Tform_agenda::print() {
    Tform_llistat_agenda{data_agenda, Query1.records()}.print();
}

void Tform_agenda::openEditor(bool anotacio_nova) {
    const db::Record entry = anotacio_nova ? db::Record() : Query1.current();
    openSubordinate(form_agenda_altes, data_agenda, entry, [this] { reload(); });
}

}  // namespace kelpo
