#include "catalogue/register/authority_fields.h"

#include <QScopedValueRollback>

#include "catalogue/documents.h"

namespace kelpo {

AuthorityFields::AuthorityFields(Form& form, db::DataSet& card)
    : form_(form), card_(card), PopupMenu1(new QMenu(&form)) {
    PopupMenu1->setObjectName("PopupMenu1");
    form.closed.connect(PopupMenu1, [this] { PopupMenu1->hide(); });
}

Combo* AuthorityFields::add(const QString& name, const AuthorityList& list, const Then& then) {
    Field& field = fields_.emplace_back(Field{form_.make<Combo>(name), list, then});
    field.combo->editable().onFocus([this, &field] { OmplirLlistes(field); });
    field.combo->onChange([this, &field] {
        field.changed = true;
        card_.edit();
    });
    field.combo->onLeave([this, &field] {
        if (checking_ && field.combo->isVisible() && field.combo->isEnabled()) ComprovarAutoritat(field);
    });
    if (!list.severalNames) field.combo->bind(card_, list.column);
    return field.combo;
}

bool AuthorityFields::takeTypedNames() {
    return std::ranges::all_of(fields_, [this](Field& field) {
        return !field.list.severalNames || field.combo->text().isEmpty() || ComprovarAutoritat(field);
    });
}

void AuthorityFields::dropTypedNames() {
    for (Field& field : fields_) {
        field.changed = false;
        if (field.list.severalNames) field.combo->setText({});
    }
}

void AuthorityFields::withoutChecks(const Handler& change) {
    const QScopedValueRollback checking(checking_, false);
    change();
}

/// A list is read when its combo is entered, so that a library's many authors cost nothing to open the register.
void AuthorityFields::OmplirLlistes(Field& field) {
    if (!field.llista_pendent) return;
    field.combo->items(field.list.names()).lineEdit()->selectAll();
    field.llista_pendent = false;
}

bool AuthorityFields::ComprovarAutoritat(Field& field) {
    const QString name = field.combo->text();
    const bool changed = std::exchange(field.changed, false);
    card_.edit();
    if (name.isEmpty()) return true;

    const bool known = field.list.has(name);
    if (known) addToCard(field, name);
    if (field.list.severalNames) field.combo->setText({});
    // Merely passing through a field must not take the focus from where the user was going.
    if (changed && !field.then.control.isEmpty() && (known || field.then.evenIfUnknown))
        withoutChecks([&] { form_.focus(form_.findChild<QWidget*>(field.then.control)); });
    if (!known) offerChoices(field, name);
    return known;
}

void AuthorityFields::offerChoices(Field& field, const QString& name) {
    const auto offer = [this](QString caption, const Handler& choice) {
        return PopupMenu1->addAction(caption.replace('&', "&&"), PopupMenu1, [choice] { guarded(choice); });
    };
    const Handler cancel = [this, &field] { startOver(field); };
    QFont heading = form_.font();
    heading.setWeight(QFont::DemiBold);

    PopupMenu1->hide();
    PopupMenu1->clear();
    offer(field.list.unknown, cancel)->setFont(heading);
    PopupMenu1->addSeparator();
    offer("Aceptar", [this, &field, name] { addToCard(field, name); });
    offer("Aceptar i afegir a la llista", [this, &field, name] {
        addToCard(field, name);
        addToList(field.list, name);
    });
    offer("Cancel·lar", cancel);
    offer("SUBSTITUIR PER ...", cancel)->setFont(heading);
    PopupMenu1->addSeparator();
    for (const QString& similar : field.list.suggestions(name))
        offer(similar, [this, &field, similar] { SubstituirAutoritat(field, similar); });

    PopupMenu1->popup(field.combo->mapToGlobal(QPoint(0, field.combo->height())));
}

void AuthorityFields::SubstituirAutoritat(Field& field, const QString& name) {
    addToCard(field, name);
    if (!field.list.has(name) && confirm("Aquesta selecció no existeix a la llista d'autoritats. El voleu afegir?", No))
        addToList(field.list, name);
}

void AuthorityFields::addToCard(const Field& field, const QString& name) {
    const QString others = field.list.severalNames ? card_[field.list.column].text() : QString();
    setWhole(card_, field.list.column, others.isEmpty() ? name : others + "; " + name);
}

void AuthorityFields::addToList(const AuthorityList& list, const QString& name) {
    list.add(name);
    for (Field& field : fields_) field.llista_pendent |= &field.list == &list;
}

void AuthorityFields::startOver(Field& field) {
    if (!field.list.severalNames) card_.set(field.list.column, {});
    withoutChecks([&] { form_.focus(field.combo); });
}

}  // namespace kelpo
