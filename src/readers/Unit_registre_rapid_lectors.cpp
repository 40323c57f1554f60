#include "readers/Unit_registre_rapid_lectors.h"

#include "readers/readers.h"

namespace kelpo {

Tform_registre_rapid_lectors::Tform_registre_rapid_lectors(const QString& card, Handler registered, Handler cancelled)
    : Form("form_registre_rapid_lectors", "Registre rapid de lectors"),
      registered_(std::move(registered)),
      cancelled_(std::move(cancelled)) {
    Label3->look(Look::Strong).setText(card);
    Edit1->maxLength(30);
    Edit2->maxLength(25);
    Edit3->characters(10).setPlaceholderText("dd/mm/aaaa");
    ComboBox1->editable().items(db::texts("SELECT categoria FROM 'Categories.db'")).setText({});
    BtnCategoria->small().hint("Selecció de categoria automàticament").onClick([this] { proposeCategory(); });
    BtnCategoria->setFocusPolicy(Qt::TabFocus);
    BtnVist->primary().hint("Gravar [Ctrl+G]").shortcut({}).onClick([this] { save(); });
    BtnCancellar->hint("Cancel·lar [Esc]").onClick([this] { close(); });

    setLeastSize(420, 0);
    setContent(Column{
        styled("Registre ràpid de lectors", Look::Caption),
        Fields{{"Nº Carnet:", Label3},
               {"Cognoms:", Edit1},
               {"Nom:", Edit2},
               {"Data neixament:", Edit3},
               {"Categoria:", Row{BtnCategoria, grow(ComboBox1)}}},
        Row{Spacer, BtnVist, BtnCancellar},
    });
}

std::optional<QDate> Tform_registre_rapid_lectors::birthDate() const {
    const QDate birth = parseDate(Edit3->text());
    if (birth.isValid()) return birth;
    // A typing slip, not a failure: the plain box, and the field keeps what was typed.
    inform("La data de neixament no és vàlida");
    return std::nullopt;
}

void Tform_registre_rapid_lectors::proposeCategory() {
    if (const std::optional<QDate> birth = birthDate()) ComboBox1->setText(CategoriaPerEdat(*birth));
}

void Tform_registre_rapid_lectors::save() {
    if (QStringList{Edit1->text(), Edit2->text(), Edit3->text(), ComboBox1->text()}.contains(""))
        return inform("Falten dades per completar la fitxa");
    const std::optional<QDate> birth = birthDate();
    if (!birth) return;
    addIncompleteReader({Label3->text(), Edit1->text(), Edit2->text(), *birth, ComboBox1->text()});
    saved_ = true;
    close();
    registered_();
}

void Tform_registre_rapid_lectors::closing() {
    if (!saved_ && !wasForced()) guarded(cancelled_);
}

}  // namespace kelpo
