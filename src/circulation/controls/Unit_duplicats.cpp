#include "circulation/controls/Unit_duplicats.h"

#include "circulation/controls/listings.h"
#include "circulation/rules/reminders.h"
#include "library/settings.h"
#include "reports/letters/mail.h"
#include "reports/letters/notices.h"
#include "shell/cover/pending_tasks.h"
#include "shell/frame/jumps.h"
#include "shell/frame/watchers.h"

namespace kelpo {

Tform_duplicats::Tform_duplicats() : Form("form_duplicats", "Duplicats de documents") {
    const Condition hasCopy = [this] { return !Query1.isEmpty(); };
    DBGrid1->show(Query1, {{"Data", "data", 11},
                           {"Lector", "nnom", Stretch},
                           {"Tipus de document", "text", 24},
                           {"Reclamat per...", "reclamat"}});
    BtnImprimir->enabledWhen(hasCopy).onClick([this] { Tform_llistat_duplicat{*storedText("carta1")}.print(); });
    BtnEnviar->caption("Enviar")
        .icon("mail-message")
        .hint("Enviar duplicat per correu electrònic [Ctrl+E]")
        .onClick([this] { sendAgain(); });
    BtnEnviar->enabledWhen([this] { return !Query1["e_correu"].isBlank() && settings::e_correu_activat(); });
    BtnDesfer->hint("Desfer una reclamació").onClick([this] { undoReminder(); });
    BtnDesfer->enabledWhen([this] { return Query1["text"].text() == notices::overdueReminder.purpose; });
    BtnMenys->enabledWhen(hasCopy).onClick([this] { remove(); });
    BtnCarnet->caption("Lector").icon("user-identity").hint("Registre del lector [Ctrl+F9]");
    BtnCarnet->enabledWhen([hasCopy] { return hasCopy() && jumps::ObrirFitxaLector.isAvailable(); }).onClick([this] {
        jumps::ObrirFitxaLector(Query1["dni"].text());
        close();
    });
    BtnFitxa_prestecs->caption("Préstecs").icon("view-pim-tasks").hint("Fitxa de préstecs del lector [Ctrl+F7]");
    BtnFitxa_prestecs->enabledWhen([hasCopy] { return hasCopy() && jumps::readerAtDesk.isAvailable(); });
    BtnFitxa_prestecs->onClick([this] { jumps::readerAtDesk(Query1["dni"].text()); });
    Label10->look(Look::Caption);

    setLeastSize(800, 480);
    setContent(Column{
        Toolbar{BtnImprimir, BtnEnviar, BtnDesfer, BtnMenys, Separator, BtnCarnet, BtnFitxa_prestecs, Spacer,
                BtnSortir},
        DBGrid1,
        Row{styled("Duplicats de documents/cartes", Look::Caption), Spacer, Label10},
    });
}

void Tform_duplicats::reload() {
    Query1.open();
    Query1.last();
}

RichText Tform_duplicats::storedText(const QString& column) const {
    const db::Value text = db::first("SELECT carta1, carta2 FROM 'Duplicats.db' WHERE autoindex=:copy",
                                     {{"copy", Query1["autoindex"]}})[column];
    if (text.isBlank()) throw Error("Aquest duplicat no té aquest text.");
    return readRtf(text.text().toLatin1());
}

void Tform_duplicats::sendAgain() {
    const QString body = plainText(*storedText("carta2"));
    MailRun::perform(Query1["text"].text(), MailRun::AskForReceipt, Label10, [&](MailRun& run) {
        run.preparing();
        run.EnviarMissatge(readerWithCategory(Query1["dni"].text())["e_correu"].text(), body);
    });
}

void Tform_duplicats::remove() {
    if (!confirm("Segur que voleu borrar aquest duplicat?", No)) return;
    deleteCopy(Query1.current());
    reload();
}

void Tform_duplicats::undoReminder() {
    if (confirm("Segur que voleu desfer aquest duplicat?", No)) {
        undoCopiedReminder(Query1.current());
        reload();
        AfegirTascaPendent(tasks::claimOverdueLoans);
    }
    setWatching(Watcher::PendingTasks, true);
}

}  // namespace kelpo
