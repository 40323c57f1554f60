#pragma once

#include <QMenu>
#include <deque>

#include "catalogue/authorities.h"
#include "platform/forms/kit.h"

namespace kelpo {

/// The card's combos that draw on an authority list. A name is checked as its combo is left: a known one goes into the
/// card, and an unknown one opens a menu under the field.
class AuthorityFields {
public:
    AuthorityFields(Form& form, db::DataSet& card);

    struct Then {
        QString control;  ///< Takes the focus once a known name has been entered.
        bool evenIfUnknown = false;
    };
    /// For a column of several names the combo only takes the next one; otherwise it shows the column.
    Combo* add(const QString& name, const AuthorityList& list, const Then& then);

    /// Checks a name that is still in its combo, before a save. False when the user must first say what to do with it.
    bool takeTypedNames();
    void dropTypedNames();
    /// For changes of page or focus that are not the user's leaving a field.
    void withoutChecks(const Handler& change);

private:
    struct Field {
        Combo* combo;
        const AuthorityList& list;
        Then then;
        bool llista_pendent = true;
        bool changed = false;
    };

    void OmplirLlistes(Field& field);
    bool ComprovarAutoritat(Field& field);
    void offerChoices(Field& field, const QString& name);
    void SubstituirAutoritat(Field& field, const QString& name);
    void addToCard(const Field& field, const QString& name);
    void addToList(const AuthorityList& list, const QString& name);
    void startOver(Field& field);

    Form& form_;
    db::DataSet& card_;
    std::deque<Field> fields_;
    QMenu* PopupMenu1;
    bool checking_ = true;
};

}  // namespace kelpo
