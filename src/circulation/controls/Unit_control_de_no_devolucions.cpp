#include "circulation/controls/Unit_control_de_no_devolucions.h"

#include "circulation/controls/listings.h"
#include "circulation/controls/messages.h"
#include "circulation/loan_dialogue.h"
#include "circulation/rules/reminders.h"
#include "library/overdue.h"
#include "library/settings.h"
#include "shell/cover/pending_tasks.h"

namespace kelpo {
namespace {

const QString pendingReaders =
    "FROM 'Lectors.db' WHERE categoria IN (SELECT categoria FROM 'Categories.db') "
    "AND dni IN (SELECT dni FROM 'Prestecs.db' WHERE " +
    reminderIsDue + ')';

QStringList pendingCards(bool onlyWithAddress) {
    return db::texts(
        "SELECT dni " + pendingReaders + (onlyWithAddress ? " AND NOT e_correu IS NULL" : "") + " ORDER BY dni",
        reminderLimits());
}

}  // namespace

Tform_control_de_no_devolucions::Tform_control_de_no_devolucions()
    : ControlForm("form_control_de_no_devolucions", "Control de no devolucions") {
    readers.setLines({readerColumns, pendingReaders});
    rows.setLines(
        {"SELECT B.*, titol, A.suport AS medium, disponibilitat, (prorrogat+'/'+max_prorrogues) AS pp, (n_avis+'/'+:reminders) AS aa",
         "FROM 'Prestecs.db' B, 'Documents.db' A WHERE B.dni=:dni AND A.nregistre=B.nregistre AND " + reminderIsDue,
         "ORDER BY A.nregistre"});
    DBGrid1->show(readers, {{"Nº carnet", "dni", 11, "dni"}, {"Lector", "nnom", Stretch, "nnom, dni"}})
        .enabledWhen([this] { return isBrowsing(); });
    DBGrid2->show(rows, {{"NºRegistre", "nregistre", 10, "A.nregistre"},
                         {"Títol", "titol", Stretch, "titol, A.nregistre"},
                         {"Suport", "medium", 8, "A.suport, A.nregistre"},
                         {"Disponibilitat", "disponibilitat", 12, "disponibilitat, A.nregistre"},
                         {"D.Prestec", "datapreste", 10, "datapreste, A.nregistre"},
                         {"D.Retorn", "dataretorn", 10, "dataretorn, A.nregistre", Bold},
                         {"Pgat.", "pp", 4, "pp, A.nregistre", Centred},
                         {"Avís", "aa", 4, "aa, A.nregistre", Centred}});
    DBGrid2->enabledWhen([this] { return isBrowsing() || channel == Channel::Telephone; });
    Label1->look(Look::Strong).shows([this] {
        return QString("Lectors amb documents pendents de reclamar (%1):").arg(readers.count());
    });
    Label2->look(Look::Strong).shows([this] {
        return QString("Documents pendents de reclamar del lector (%1):").arg(rows.count());
    });
    declareToolbar();
    BtnEnviar->hint("Enviar per correu electrònic").onClick([this] { sendMails({card()}); });
    BtnEnviar_molts->hint("Enviar reclamació per correu-e a tots els que tenen correu-e").onClick([this] {
        Label10->setText("Caregant els que tenen correu electrònic");
        sendMails(pendingCards(true));
    });
    reload();

    // Both captions grey out with the lists while a panel is open.
    for (Label* caption : {Label1, Label2}) caption->enabledWhen([this] { return isBrowsing(); });
    Label1->setMinimumHeight(40);
    setContent(Column{
        Toolbar{BtnTelefon, BtnImprimir, BtnECorreu, BtnDesfer, Separator, BtnCarnet, BtnFitxa_prestec, BtnFitxa_groga,
                BtnAvisos, Separator, BtnImprimir4, Spacer, BtnDespertador, BtnSortir},
        Row{grow(Column{Label1, DBGrid1}, 1),
            grow(Column{Row{Label2, Spacer, Label14}, DBGrid2, telephonePanel(), letterPanel(),
                        mailPanel("Panel4", "Enviar correu electrònic al lector seleccionat.",
                                  "Enviar correu electrònic a tots els lectors que en tenen.")},
                 3)},
    });
}

void Tform_control_de_no_devolucions::declareToolbar() {
    const Condition ready = [this] { return hasReader(); };
    // Opening a panel drops the pending undo.
    const auto opens = [this](Handler show) {
        return [this, show] {
            forgetUndo();
            show();
        };
    };
    BtnTelefon->hint("Reclamar per telèfon [Ctrl+T]").enabledWhen(ready).onClick(opens([this] {
        showPanel(Channel::Telephone, BtnVist);
    }));
    BtnImprimir->caption("Carta").hint("Reclamar per carta [Ctrl+I]").enabledWhen(ready).onClick(opens([this] {
        showPanel(Channel::Letter, BtnImprimir2);
    }));
    BtnECorreu->hint("Reclamar per correu electrònic [Ctrl+E]").enabledWhen([this] {
        return hasReader() && settings::e_correu_activat();
    });
    BtnECorreu->onClick(opens([this] { showMailPanel(); }));
    BtnDesfer->hint("Desfer l'última acció [Ctrl+Z]")
        .enabledWhen([this] { return renewal_ || !reminders_.empty(); })
        .onClick([this] { undo(); });
    BtnFitxa_groga->hint("Registre del document [Ctrl+F8]");
    BtnFitxa_prestec->hint("Fitxa de prestecs del lector [Ctrl+F7]");
    BtnImprimir4->caption("Llistat")
        .icon("view-list-details")
        .hint("Imprimir tots els préstecs pendents de reclamar [Ctrl+L]");
    BtnImprimir4->enabledWhen([this] { return hasReader() || (isBrowsing() && !reminders_.empty()); });
    BtnImprimir4->onClick([] { Tform_llistat_control_no_devolucions{loansDueAReminder()}.print(); });
    BtnDespertador->caption("Més tard")
        .icon("chronometer")
        .hint("Recordar d'aquí a 5 minuts [Ctrl+D]")
        .enabledWhen(ready)
        .onClick([this] { remindLater(); });
    // Live also where the button is off: with no reader listed, or a panel open.
    addShortcut("Ctrl+D", [this] { remindLater(); });
}

Item Tform_control_de_no_devolucions::telephonePanel() {
    BtnVist->hint("Marcar com 'Reclamat'").onClick([this] { remind([this] { record(rows.records()); }); });
    BtnProrrogar->hint("Pròrroga del document seleccionat")
        .enabledWhen([this] { return !rows.isEmpty(); })
        .onClick([this] { renew(); });
    return panel("Panel2", Channel::Telephone, "BtnCancellar",
                 Column{telephones("Telèfons:", "Telèfons/2:"), Row{BtnVist, BtnProrrogar, Label13}});
}

Item Tform_control_de_no_devolucions::letterPanel() {
    BtnImprimir2->primary().hint("Imprimir el lector seleccionat").onClick([this] { printLetters({card()}); });
    BtnImprimir3->hint("Imprimir tots").onClick([this] {
        progress->setText("Carregant lectors...");
        printLetters(pendingCards(false));
    });
    for (Button* button : {BtnImprimir2, BtnImprimir3}) button->setMinimumWidth(120);
    progress->look(Look::Caption);
    return panel("Panel3", Channel::Letter, "BtnCancellar2",
                 Column{
                     Row{BtnImprimir2, "Imprimir la carta de reclamació del lector seleccionat:"},
                     Row{BtnImprimir3, "Imprimir totes les cartes de reclamació", Spacer, progress},
                 });
}

void Tform_control_de_no_devolucions::reload() {
    progress->clear();
    readers.open(reminderLimits());
}

void Tform_control_de_no_devolucions::CarregarDocumentsLector() {
    rows.bind("dni", card()).open(reminderLimits());
}

void Tform_control_de_no_devolucions::cancelPanel() {
    forgetUndo();
    ControlForm::cancelPanel();
}

void Tform_control_de_no_devolucions::closing() {
    // Nobody reads that table, so failing to empty it must not keep the window open.
    guarded(emptyReminderLog);
}

void Tform_control_de_no_devolucions::remind(const Handler& action) {
    forgetUndo();
    carryOut([&] {
        emptyReminderLog();
        action();
    });
}

void Tform_control_de_no_devolucions::record(const db::Records& loans) {
    for (LoanAction& reminder : RegistrarReclamacio(loans)) reminders_.push_back(std::move(reminder));
}

void Tform_control_de_no_devolucions::printLetters(const QStringList& cards) {
    remind([&] {
        Tform_llistat_reclamacio2 letters(int(cards.size()));
        progress->setText("Caregant documents a reclamar...");
        for (const QString& each : cards) {
            if (!letters.goesOn()) break;
            if (auto prepared = PrepararReclamacio(each, false)) {
                auto reminder = std::make_shared<const Reminder>(std::move(*prepared));
                letters.letter(*reminder->notice.letter, [this, reminder] {
                    DesarDuplicat(reminder->notice, "Carta");
                    record(reminder->loans);
                });
            }
            letters.advance();
        }
        letters.finish();
    });
}

void Tform_control_de_no_devolucions::sendMails(const QStringList& cards) {
    const auto batch = [&](MailRun& run) {
        Progress steps("Reclamació de documents en préstec", int(cards.size()));
        for (const QString& each : cards) {
            if (!steps.goesOn()) break;
            Label10->setText("Carregant documents a reclamar...");
            run.preparing();
            const auto reminder = PrepararReclamacio(each, true);
            if (reminder) DesarDuplicat(reminder->notice, "e-Mail");
            if (reminder && run.EnviarMissatge(reminder->address, plainText(*reminder->notice.mail)))
                record(reminder->loans);
            steps.advance();
        }
        Label10->setText("Missatges enviats. Desconnectant...");
    };
    remind([&] {
        if (!cards.isEmpty())
            MailRun::perform("Reclamació de documents en préstec.", MailRun::NoReceipt, Label10, batch);
        Label10->setText("Desconnectat.");
    });
}

void Tform_control_de_no_devolucions::renew() {
    if (const auto renewal = renewListedLoan(rows.current(), *Label14)) {
        forgetUndo();
        renewal_ = renewal;
    }
    CarregarDocumentsLector();
    if (!rows.isEmpty()) return;
    showPanel(Channel::None, DBGrid1);
    reload();
}

void Tform_control_de_no_devolucions::undo() {
    const std::optional<LoanAction> renewal = renewal_;
    guarded([&] { renewal ? undoLoanAction(*renewal) : undoReminders(reminders_); });
    forgetUndo();
    reload();
    if (!renewal || !readers.locate("dni", renewal->card())) channel = Channel::None;
}

void Tform_control_de_no_devolucions::forgetUndo() {
    reminders_.clear();
    renewal_.reset();
}

void Tform_control_de_no_devolucions::remindLater() {
    AfegirTascaPendent(tasks::claimOverdueLoans);
    close();
}

}  // namespace kelpo
