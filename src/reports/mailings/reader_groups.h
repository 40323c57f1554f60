#pragma once

#include "platform/forms/kit.h"

/// The readers to whom publicity is sent and envelopes are printed: a category, an enabled state, a range of
/// surnames, and whether those who asked for no publicity are included.
namespace kelpo {

struct ReaderGroup {
    QString category, enabledState, fromSurname, toSurname;
    bool includesUnwilling = false;

    /// The group's readers: the columns that `columns` names of 'Lectors.db' A and of the tables that `joins` adds to
    /// it, among them A's cognoms and dni, in the dictionary order of the column `order` and then of the card number.
    /// The anonymous reader is never in it, a blank surname never lies in the range, and a category or a state that is
    /// not one of the choices, compared as written, selects nobody or adds nothing.
    db::Records readers(const QString& columns, const QString& joins, const QString& order) const;
};

/// The five controls that choose a group, made in a window that calls them by their names.
struct ReaderGroupChoice {
    enum Typing { ListOnly, Typed };

    ReaderGroupChoice(Form& form, Typing typing);

    ReaderGroup group() const;
    /// Labelled, one under the other.
    Item fields() const;

    Combo* ComboBox1;
    Combo* ComboBox2;
    Combo* ComboBox3;
    Combo* ComboBox4;
    CheckBox* CheckBox1;
};

}  // namespace kelpo
