#include "office/mailbox/Unit_bustia_cartes_al_director.h"

#include "reports/Unit_llistat_cartes_al_director.h"
#include "shell/frame/jumps.h"

namespace kelpo {

Tform_bustia_cartes_al_director::Tform_bustia_cartes_al_director()
    : Form("form_bustia_cartes_al_director", "Bustia cartes al director") {
    const Condition hasLetters = [this] { return !Query1.isEmpty(); };
    BtnAvisos->icon("mail-reply-sender").caption("Contestar").hint("Contestar la carta");
    BtnAvisos->enabledWhen([this] { return answerable_; }).onClick([this] { answer(); });
    BtnAvisos->blinksWhen(
        [this] { return answerable_ && shownBox() == Mailbox::Inbox && !Query1["contestada"].flag(); });
    BtnImprimir->hint("Imprimir la carta [CTRL+I)").enabledWhen(hasLetters).onClick([this] {
        Tform_llistat_cartes_al_director{Query1.current()}.print();
    });
    BtnMenys->hint("ELiminar la carta [Ctrl+Del]").enabledWhen(hasLetters).onClick([this] { remove(); });

    TabControl1->items({"Bustia d'entrada", "Historial de cartes"}).onChange([this] { showBox(); });
    Label2->look(Look::Strong).shows([this] { return countCaption_ + QString::number(Query1.count()); });
    DBGrid1->show(Query1, {{"Data", "data"},
                           {"Títol", "titol", Stretch},
                           {"Espera resp.", "esperaresposta"},
                           {"Nº carnet", "dni"},
                           {"Contestada", "contestada"}});
    DBGrid1->lines(8);
    DBMemo1->bind(Query1, "text").readOnly().lines(8);

    Query1.scrolled.connect(this, [this] { ActualitzarContestar(); });
    Query1.rowsChanged.connect(this, [this] { ActualitzarContestar(); });
    Query1.open();

    setLeastSize(760, 560);
    setContent(Column{
        Toolbar{BtnAvisos, BtnImprimir, BtnMenys, Spacer, BtnSortir},
        styled("Bustia cartes al diretor/a", Look::Heading),
        Row{TabControl1, Spacer, Label2},
        grow(DBGrid1),
        DBMemo1,
    });
}

void Tform_bustia_cartes_al_director::showBox() {
    Query1.where(lettersIn(shownBox()));
    reload();
}

void Tform_bustia_cartes_al_director::reload() {
    countCaption_ = "Total cartes: ";
    Query1.open();
}

void Tform_bustia_cartes_al_director::ActualitzarContestar() {
    answerable_ = Query1.current() && isAnswerable(Query1.current());
    // A letter is read once it has been shown for a while.
    Timer1.stop();
    if (shownBox() == Mailbox::Inbox && Query1.current()) Timer1.start();
}

void Tform_bustia_cartes_al_director::markSelectedRead() {
    if (shownBox() == Mailbox::Inbox && Query1.current()) markRead(Query1["autoindex"]);
}

void Tform_bustia_cartes_al_director::remove() {
    if (!confirm("Segur que voleu eliminar aquesta carta?", No)) return;
    removeLetter(Query1["autoindex"]);
    reload();
}

void Tform_bustia_cartes_al_director::answer() {
    const db::Value letter = Query1["autoindex"];
    const bool fromInbox = shownBox() == Mailbox::Inbox;
    jumps::readerNotices(Query1["dni"].text(), [letter, fromInbox] {
        if (fromInbox) markAnswered(letter);
    });
    markRead(letter);
    reload();
}

}  // namespace kelpo
