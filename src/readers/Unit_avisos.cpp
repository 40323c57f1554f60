#include "readers/Unit_avisos.h"

#include "library/records.h"
#include "readers/editing_keys.h"
#include "readers/readers.h"

namespace kelpo {

Tform_avisos::Tform_avisos(QString card, Handler withSave)
    : Form("form_avisos", "Avisos del lector"), card_(std::move(card)), withSave_(std::move(withSave)) {
    const Condition editing = [this] { return editing_; };
    Label2->look(Look::Strong).elide();
    DBMemo1->lines(9).onChange([this] { editing_ = true; });
    DBMemo1->onKeyDown([this](const QKeyEvent& key) { editing_ |= startsEditing(key); });
    BtnMenys->hint("Borrar tots els avisos [Ctyrl+Del]").shortcut({}).onClick([this] { clear(); });
    BtnMenys->enabledWhen([this] { return !editing_ && !loaded_.isEmpty(); });
    BtnVist->primary().hint("Gravar [Ctrl+G]").enabledWhen(editing).onClick([this] { save(); });
    BtnCancellar->hint("Cancel·lar [Esc]").enabledWhen(editing).onClick([this] { CarregarAvisos(); });
    BtnSortir->hint("Sortir [CTRL+F4]").enabledWhen([this] { return !editing_; }).onClick([this] { close(); });
    // These two keys work whatever the state of their buttons.
    addShortcut("Ctrl+Del", [this] { clear(); });
    addShortcut("Ctrl+G", [this] { save(); });
    CarregarAvisos();

    setLeastSize(500, 0);
    setContent(Column{
        Fields{{"Avisos", Label2}},
        DBMemo1,
        Row{BtnMenys, Spacer, BtnVist, BtnCancellar, BtnSortir},
    });
}

void Tform_avisos::CarregarAvisos() {
    const db::Record reader =
        db::first("SELECT avisos, cognoms+', '+nom AS nnom FROM 'Lectors.db' WHERE dni=:dni", {{"dni", card_}});
    Label2->setText(reader["nnom"].text());
    DBMemo1->setText(reader["avisos"].text());
    loaded_ = DBMemo1->text();
    editing_ = false;
}

void Tform_avisos::clear() {
    DBMemo1->setText({});
    editing_ = true;
    focus(BtnVist);
}

void Tform_avisos::save() {
    db::transaction([this] {
        if (!readerExists(card_)) throw Error("Aquest lector no existeix.");
        if (DBMemo1->text() != loaded_)
            db::execute("UPDATE 'Lectors.db' SET avisos=:avisos WHERE dni=:dni",
                        {{"avisos", DBMemo1->text()}, {"dni", card_}});
        if (withSave_) withSave_();
    });
    CarregarAvisos();
    focus(BtnSortir);
}

}  // namespace kelpo
