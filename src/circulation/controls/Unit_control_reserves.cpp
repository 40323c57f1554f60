#include "circulation/controls/Unit_control_reserves.h"

#include "circulation/controls/listings.h"
#include "circulation/controls/messages.h"
#include "library/settings.h"
#include "shell/cover/pending_tasks.h"
#include "shell/frame/watchers.h"

namespace kelpo {
namespace {

enum Tab { ToNotify };

QString readersOf(const ReservationList& list) {
    return "FROM 'Lectors.db' WHERE dni IN (SELECT A.dni FROM 'Prestecs.db' A WHERE " + list.condition + ')';
}

QStringList cardsToNotifyByMail() {
    return db::texts("SELECT dni " + readersOf(reservationLists()[ToNotify]) +
                     " AND NOT e_correu IS NULL ORDER BY cognoms+', '+nom");
}

}  // namespace

Tform_control_reserves::Tform_control_reserves() : ControlForm("form_control_reserves", "Control de reserves") {
    setWatching(Watcher::PendingTasks, false);

    QStringList tabs;
    for (const ReservationList& each : reservationLists()) tabs << each.tab;
    TabControl1->items(tabs).onChange([this] { reload(); });
    DBGrid1->show(readers, {});
    DBGrid2->show(rows, {{"Nº Registre", "nregistre", 11},
                         {"Títol", "titol", Stretch},
                         {"Suport", "suport", 10},
                         {"Data reserva", "datareserv", 11},
                         {"Data limit", "dataavisre", 11, {}, Bold}});
    rows.scrolled.connect(this, [this] {
        if (!list().isForShelving())
            Label14->setText("Nº de reserves posteriors: " + QString::number(reservationsBehind(rows.current())));
    });
    declareToolbar();
    BtnEnviar->hint("Enviar avis per correu electrònic").onClick([this] { sendMails({card()}); });
    BtnEnviar_molts->hint("Enviar avís per correu electrònic a tots els que tenen correu-e").onClick([this] {
        sendMails(cardsToNotifyByMail());
    });
    reload();

    setContent(Column{
        Toolbar{BtnTelefon, BtnECorreu, BtnDesfer, Separator, BtnCarnet, BtnFitxa_prestec, BtnFitxa_groga, BtnAvisos,
                Separator, BtnImprimir, Spacer, BtnRellotge, BtnSortir},
        Row{TabControl1, Spacer, Label3},
        Row{grow(DBGrid1, 1), grow(Column{DBGrid2, telephonePanel(), shelvingPanel(),
                                          mailPanel("Panel3", "Enviar correu electrònic al lector seleccionat",
                                                    "Enviar correu electrònic a tots els lectors que tenen correu"),
                                          CGauge1},
                                   2)},
    });
}

void Tform_control_reserves::opened() {
    focus(DBGrid1);
}

void Tform_control_reserves::declareToolbar() {
    const Condition mayNotify = [this] { return hasReader() && TabControl1->index() == ToNotify; };
    BtnTelefon->hint("Avisar per telèfon [Ctrl+T]").enabledWhen(mayNotify).onClick([this] {
        deadline_ = DataLimitReserva();
        showPanel(Channel::Telephone, BtnVist);
    });
    BtnECorreu->hint("Avisar per correu electrònic [Ctrl+E]").enabledWhen([mayNotify] {
        return mayNotify() && settings::e_correu_activat();
    });
    BtnDesfer->hint("Desfer l'útima acció [Ctrl+Z]")
        .enabledWhen([this] { return !lastAction_.entrades.empty(); })
        .onClick([this] { undo(); });
    BtnFitxa_groga->hint("Regirtre del document [Ctrl+F8]");
    BtnFitxa_prestec->hint("Fitxa de préstecs del lector [Ctrl+F7]");
    BtnImprimir->hint("Imprimir la selecció [Ctrl+I]");
    BtnImprimir->enabledWhen([this] { return hasReader() || (isBrowsing() && !rows.isEmpty()); });
    BtnImprimir->onClick([this] { Tform_llistat_control_reserves{list(), rowsOf(list())}.print(); });
    BtnRellotge->caption("Més tard")
        .icon("chronometer")
        .hint("Sortir i recordar-ho més tard [Ctrl+D]")
        .enabledWhen([this] { return isBrowsing(); });
    BtnRellotge->onClick([this] {
        AfegirTascaPendent(tasks::notifyReservations);
        close();
    });
}

Item Tform_control_reserves::telephonePanel() {
    Label9->look(Look::Strong).shows([this] { return weekdayName(deadline_); });
    Label7->look(Look::Strong).shows([this] { return dateText(deadline_); });
    Label14->look(Look::Caption);
    BtnVist->hint("Donar per avisat [Ctrl+G]").onClick([this] { remember(markNotified(rows.records(), deadline_)); });
    BtnDevolucio->hint("Retornar la reserva [Ctrl+D]").enabledWhen([this] { return !rows.isEmpty(); });
    BtnDevolucio->onClick([this] { remember(endReservation(rows["autoindex"].integer())); });
    return panel("Panel1", Channel::Telephone, "BtnCancellar",
                 Column{
                     telephones("Telèfon:", "Telèfon 2:"),
                     Row{styled("Límit per recollir el doc:", Look::Caption), Label9, Label7, Spacer, Label14},
                     Row{BtnVist, BtnDevolucio, Label13},
                 });
}

Item Tform_control_reserves::shelvingPanel() {
    BtnMenys1->hint("Borra el volum senyalat").onClick([this] {
        shelve("Heu retornat aquest document a la prestatgeria general?", {rows.current()});
    });
    BtnMenys2->hint("Borrar tota la llista").onClick([this] {
        shelve("Heu retornat tots aquest documents a la prestatgeria general?", rows.records());
    });
    auto* section = make<Section>("Panel2");
    section->content(Card(Column{"Retorneu aquest documents a les seves prestatgeries.", Row{BtnMenys1, BtnMenys2}}));
    return &section->visibleWhen([this] { return list().isForShelving() && !rows.isEmpty(); });
}

void Tform_control_reserves::reload() {
    channel = Channel::None;
    if (list().isForShelving()) {
        readers.close();
        rows.setLines({documentsToShelve}).open();
    } else {
        readers.setLines({readerColumns, readersOf(list()), "ORDER BY nnom"}).open({{"today", today()}});
    }
    DBGrid1->setColumns({{list().heading.arg((list().isForShelving() ? rows : readers).count()), "nnom", Stretch}});
}

void Tform_control_reserves::RefrescarReserves() {
    channel = Channel::None;
    rows.setLines(
        {"SELECT A.autoindex, A.dni, A.nregistre, A.datareserv, A.dataavisre, D.titol, D.suport FROM 'Prestecs.db' A, 'Documents.db' D",
         "WHERE A.dni=:dni AND D.nregistre=A.nregistre AND " + list().condition, "ORDER BY A.nregistre"});
    rows.open({{"dni", card()}, {"today", today()}});
}

void Tform_control_reserves::remember(RegistreDesfer action) {
    if (!action.entrades.empty()) lastAction_ = std::move(action);
    reload();
    focus(DBGrid1);
}

void Tform_control_reserves::sendMails(const QStringList& cards) {
    carryOut([&] {
        MailRun::perform("Avís de reserva. Documents disponibles.", MailRun::AskForReceipt, Label10, [&](MailRun& run) {
            CGauge1->start(int(cards.size()));
            for (const QString& each : cards) {
                run.preparing();
                mailReservationNotice(run, each);
                CGauge1->advance();
            }
        });
    });
}

void Tform_control_reserves::undo() {
    if (guarded([this] { kelpo::undo(lastAction_); })) Label3->say("Acció desfeta!", theme::yellow);
    lastAction_ = {};
    reload();
}

void Tform_control_reserves::shelve(const QString& question, const db::Records& documents) {
    if (!confirm(question, No)) return;
    QStringList numbers;
    for (const db::Record& document : documents) numbers << document["nregistre"].text();
    markShelved(numbers);
    lastAction_ = {};
    reload();
}

}  // namespace kelpo
