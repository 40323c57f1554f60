#include "office/address_book/Unit_llibreta.h"

#include "office/address_book/Unit_cerca_llibreta.h"
#include "office/address_book/Unit_llibreta_relacions.h"
#include "office/address_book/address_book.h"

namespace kelpo {

Tform_llibreta::Tform_llibreta() : Form("form_llibreta", "Llibreta d'adreces") {
    const Condition browsing = [this] { return Table1.isBrowsing(); };
    BtnCercar->enabledWhen(browsing).onClick(
        [this] { openSubordinate(form_cerca_llibreta, [this](const QString& name) { SaltarAContacte(name); }); });
    BtnSortir->enabledWhen([this] { return !Table1.isEditing(); });
    editing.BtnMes->onClick([this] { add(); });
    editing.BtnVist->onClick([this] { save(); });
    editing.BtnCancellar->onClick([this] { cancel(); });
    editing.BtnMenys->onClick([this] { remove(); });
    BtnRelacions->small().hint("Establir les relacions").enabledWhen([this] { return hasContact(); });
    BtnRelacions->onClick(
        [this] { openSubordinate(form_llibreta_relacions, nom_actual, categoria_actual, [this] { Query3.open(); }); });

    const std::vector<std::pair<Edit*, const char*>> fields{
        {DBEdit1, "Nom"},        {DBEdit14, "Categoria"},  {DBEdit3, "ADREÇA1"},     {DBEdit4, "ADREÇA2"},
        {DBEdit5, "POBLACIO"},   {DBEdit6, "Codi postal"}, {DBEdit7, "PROVINCIA"},   {DBEdit11, "Correu_e"},
        {DBEdit15, "Correu_e2"}, {DBEdit16, "Web"},        {DBEdit13, "Lletresclau"}};
    for (const auto& [edit, column] : fields) edit->bind(Table1, column).enabledWhen([this] { return hasContact(); });
    DBEdit13->upperCase();
    DBMemo1->bind(Table1, "Notes").lines(3).enabledWhen([this] { return hasContact(); });
    const QStringList types = db::texts("SELECT telefons FROM 'Tipustelefons.db'");
    for (size_t index = 0; index < types_.size(); ++index) {
        const QString number = QString::number(index + 1);
        telephones_[index]->bind(Table1, "Telefon" + number).characters(10).enabledWhen([this] {
            return hasContact();
        });
        Combo* type = types_[index];
        type->editable().items(types).bind(Table1, "Tipustel" + number).enabledWhen([this] { return hasContact(); });
        type->onLeave([this, type] { checkTelephoneType(type); });
    }

    DBGrid1->show(Query3, {{"Nom", "nom", Stretch}, {"Descripció", "categoria", Stretch}});
    DBGrid1->lines(5).onActivate([this] {
        if (Table1.isBrowsing()) SaltarAContacte(Query3["nom"].text());
    });
    DBGrid1->viewport()->setCursor(Qt::PointingHandCursor);

    Table1.scrolled.connect(this, [this] {
        if (!Table1.isInserting()) CarregarContacte();
    });
    Table1.open();
    CarregarContacte();

    const auto telephone = [this](size_t index) { return Row{telephones_[index], types_[index]}.toWidget(); };
    setLeastSize(880, 0);
    setContent(Column{
        Toolbar{BtnCercar, Separator, navigation, Separator, editing, Spacer, BtnSortir},
        Row{grow(Group("Dades", Fields(2, {{"Nom / Entitat:", DBEdit1, Wide},
                                           {"Descripció:", DBEdit14, Wide},
                                           {"Adreça #1:", DBEdit3, Wide},
                                           {"Adreça #2:", DBEdit4, Wide},
                                           {"Població:", DBEdit5},
                                           {"C.P.:", DBEdit6},
                                           {"Provincia:", DBEdit7},
                                           {"Lletres cerca:", DBEdit13},
                                           {"Correu-e #1:", DBEdit11, Wide},
                                           {"Correu-e #2:", DBEdit15, Wide},
                                           {"Web:", DBEdit16, Wide}}))),
            Group("Telèfons", Fields{{"Telèfon #1:", telephone(0)},
                                     {"Telèfon #2:", telephone(1)},
                                     {"Telèfon #3:", telephone(2)},
                                     {"Telèfon #4:", telephone(3)},
                                     {"Telèfon #5:", telephone(4)}})},
        Row{grow(Column{styled("Notes:", Look::Caption), DBMemo1}),
            grow(Column{Row{styled("Relacionat amb:", Look::Caption), Spacer, BtnRelacions}, DBGrid1})},
    });
}

void Tform_llibreta::CarregarContacte() {
    nom_actual = Table1["Nom"].text();
    categoria_actual = Table1["Categoria"].text();
    Query3.open({{"relacionat", nom_actual}});
}

void Tform_llibreta::add() {
    Table1.append();
    nom_actual = categoria_actual = newContact;
    Query3.open({{"relacionat", nom_actual}});
    focus(DBEdit1);
}

void Tform_llibreta::save() {
    const QString name = Table1["Nom"].text();
    if (name.trimmed().isEmpty()) {
        warn("Cal escriure el nom del contacte.");
        return focus(DBEdit1);
    }
    if (Table1["Lletresclau"].isBlank()) Table1.set("Lletresclau", name.left(1));
    const QString former = nom_actual;
    Table1.post({.after = [&] { followContact(former, name, Table1["Categoria"].text()); }});
    CarregarContacte();
}

void Tform_llibreta::cancel() {
    const bool wasNew = Table1.isInserting();
    Table1.cancel();
    // The relations made for a contact that is never written go with it.
    if (wasNew) forgetRelations(newContact);
    CarregarContacte();
}

void Tform_llibreta::remove() {
    if (!confirm("Segur que voleu eliminar aquesta fitxa de la llibreta d'adreces?", No)) return;
    const QString name = nom_actual;
    Table1.remove([&] { forgetRelations(name); });
    CarregarContacte();
    focus(BtnCercar);
}

void Tform_llibreta::checkTelephoneType(Combo* box) {
    const QString type = box->text();
    if (type.isEmpty() || !hasContact()) return;
    if (!isTelephoneType(type) && confirm("Aquest tipus de telèfon no existeix. El voleu afegir a la llista?", Yes))
        addTelephoneType(type);
    if (!Table1.isEditing()) Table1.edit();
}

void Tform_llibreta::SaltarAContacte(const QString& name) {
    if (!Table1.findKey(name)) warn("No s'ha trobat el nom!");
    CarregarContacte();
}

}  // namespace kelpo
