#include "office/address_book/Unit_cerca_llibreta.h"

#include "office/address_book/address_book.h"

namespace kelpo {

Tform_cerca_llibreta::Tform_cerca_llibreta(std::function<void(const QString&)> chosen)
    : Form("form_cerca_llibreta", "Cerca llibreta d'adreces"), chosen_(std::move(chosen)) {
    BtnVist->caption("Cercar").hint("Cercar").enabledWhen([this] { return !Query1.isEmpty(); }).onClick([this] {
        choose();
    });
    BtnCancellar->onClick([this] { close(); });
    TabControl1->items(letterTabs()).onChange([this] {
        const ContactFilter filter = contactsUnderTab(TabControl1->index());
        showContacts(filter.where, filter.params);
    });
    DBGrid1->show(Query1, {{"Nom", "nom", Stretch}, {"Descripció", "categoria", Stretch}});
    DBGrid1->lines(14).onActivate([this] { choose(); });
    DBGrid1->onKeyDown([this](const QKeyEvent& key) {
        const QString text = key.text();
        if (text.size() != 1 || key.modifiers() & ~Qt::ShiftModifier) return;
        const int tab = tabOfKey(text[0]);
        if (tab < 0) return;
        const ContactFilter filter = contactsUnderKey(text[0]);
        showContacts(filter.where, filter.params);
        TabControl1->setIndex(tab);
    });
    Query1.open();

    setLeastSize(640, 0);
    setContent(Column{
        Toolbar{BtnVist, Spacer, BtnCancellar},
        TabControl1,
        grow(DBGrid1),
    });
}

void Tform_cerca_llibreta::showContacts(const QString& where, const db::Params& params) {
    Query1.where(where);
    Query1.open(params);
}

void Tform_cerca_llibreta::choose() {
    if (Query1.isEmpty()) return;
    const QString name = Query1["nom"].text();
    close();
    chosen_(name);
}

}  // namespace kelpo
