#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// The readers who have surnames, under a row of initials. A letter typed in the grid chooses its tab.
class ReaderList {
public:
    ReaderList(Form& form, const QString& order);
    operator Item() const { return Column{TabControl1, DBGrid1}; }

    /// The card number of the selected row; empty without rows.
    QString card() const { return rows["dni"].text(); }

    db::Query rows{"SELECT dni, cognoms, nom", "FROM 'Lectors.db'"};
    TabStrip* TabControl1;
    Grid* DBGrid1;
    /// The user chose a letter, as opposed to all the readers.
    Signal<> narrowed;

private:
    void showChosenTab();
};

}  // namespace kelpo
