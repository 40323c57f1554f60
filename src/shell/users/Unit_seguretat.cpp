#include "shell/users/Unit_seguretat.h"

#include "library/passwords.h"
#include "library/rights.h"
#include "library/session.h"
#include "library/users.h"
#include "shell/frame/menus.h"
#include "shell/users/Unit_cerca_seguretat.h"

namespace kelpo {

Tform_seguretat::Tform_seguretat() : Form("form_seguretat", "Seguretat") {
    const Condition hasUser = [this] { return bool(Query1.current()); };
    DBEdit1->bind(Query1, "nom").hint("Nom complert de la persona").enabledWhen(hasUser);
    DBEdit2->bind(Query1, "codi").enabledWhen(hasUser);
    Edit1->password().maxLength(9).enabledWhen(hasUser).onChange([this] { Query1.edit(); });
    PageControl1->enabledWhen(hasUser);
    addRightsPages();

    editing.BtnMes->onClick([this] { add(); });
    editing.BtnVist->onClick([this] { save(); });
    editing.BtnMenys->onClick([this] { remove(); });
    BtnCercar->enabledWhen([this] { return Query1.isBrowsing(); }).onClick([this] {
        openSubordinate(form_cerca_seguretat, Query1);
    });
    BtnSortir->enabledWhen([this] { return !Query1.isEditing(); });

    Query1.scrolled.connect(this, [this] {
        Edit1->clear();
        Edit1->setPlaceholderText(Query1.isEmpty() ? "" : "Buida, no es canvia");
    });
    Query1.open();

    setLeastSize(780, 0);
    setContent(Column{
        Toolbar{BtnCercar, Separator, navigation, Separator, editing, Spacer, BtnSortir},
        Fields(2, {{"Nom:", DBEdit1, Wide}, {"Codi:", DBEdit2}, {"Clau:", Edit1}}),
        PageControl1,
    });
}

void Tform_seguretat::addRightsPages() {
    for (const QString tab : {"Programa", "Aplicacions", "Documentació", "Eines", "Despatx", "Ajuda"}) {
        Items columns[2];
        for (const RightDescription& each : allRights()) {
            if (each.tab != tab || each.offer == RightDescription::Hidden) continue;
            auto* box = make<CheckBox>(each.right.column, each.caption);
            box->bind(Query1, each.right.column).setEnabled(each.offer == RightDescription::Changeable);
            columns[columns[0].size() == 9].push_back(box);
        }
        PageControl1->page(tab, Row{grow(Column(columns[0])), grow(Column(columns[1]))});
    }
}

void Tform_seguretat::add() {
    Query1.append();
    for (const RightDescription& each : allRights()) Query1.set(each.right.column, false);
    Edit1->clear();
    Edit1->setPlaceholderText({});
    focus(DBEdit1);
}

void Tform_seguretat::save() {
    const QString code = Query1["codi"].text(), former = Query1.original()["codi"].text();
    const bool isNew = Query1.isInserting();
    if (Query1["nom"].isBlank() || code.isEmpty() || (isNew && Edit1->text().isEmpty()))
        return warn("Dades insuficients per realitzar l'alta");

    if (!Edit1->text().isEmpty()) Query1.set("password2", DesarClau(Edit1->text()));
    Query1.post({.before = [&] {
        if (code == former) return;
        if (isUserCodeTaken(code)) throw Error("Aquest codi d'usuari ja existeix.");
        isNew ? addDefaultPreferences(code) : followUserCode(former, code);
    }});
    if (former == session.codi_usuari) setUser(code);
}

void Tform_seguretat::remove() {
    const QString code = Query1["codi"].text();
    if (code == session.codi_usuari) return warn("Aquesta fitxa no es pot eliminar per que és la fitxa actual");
    if (confirm("Segur que voleu eliminar aquesta fitxa de seguretat?", No))
        Query1.remove([&] { removePreferences(code); });
}

}  // namespace kelpo
