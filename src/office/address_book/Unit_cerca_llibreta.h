#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Lists the contacts by their search letters, and takes the address book to the one chosen.
class Tform_cerca_llibreta : public Form {
public:
    explicit Tform_cerca_llibreta(std::function<void(const QString&)> chosen);

private:
    /// A letter can be typed at once.
    void opened() override { focus(DBGrid1); }
    void showContacts(const QString& where, const db::Params& params = {});
    void choose();

    const std::function<void(const QString&)> chosen_;
    db::Query Query1{"SELECT nom, categoria", "FROM 'Llibreta adreces.db'", "WHERE NOT nom=\"\"", "ORDER BY nom"};
    ToolButton* BtnVist = make<ToolButton>("BtnVist");
    ToolButton* BtnCancellar = make<ToolButton>("BtnCancellar");
    TabStrip* TabControl1 = make<TabStrip>("TabControl1");
    Grid* DBGrid1 = make<Grid>("DBGrid1");
};

inline QPointer<Tform_cerca_llibreta> form_cerca_llibreta;

}  // namespace kelpo
