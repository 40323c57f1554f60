#pragma once

#include "platform/forms/kit.h"

/// The readers to whom publicity is sent and envelopes are printed: a category, an enabled state, a range of
/// surnames, and whether those who asked for no publicity are included.
namespace kelpo {

struct ReaderGroup {
    QString category, enabledState, fromSurname, toSurname;
    bool includesUnwilling = false;

    /// A condition on 'Lectors.db' A with its parameters. The anonymous reader is never in it, and a category or a
    /// state that is not one of the choices, compared as written, selects nobody or adds nothing.
    std::pair<QString, db::Params> condition() const;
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
