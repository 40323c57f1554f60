#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Relates the address book's contact to others, always in both directions.
class Tform_llibreta_relacions : public Form {
public:
    Tform_llibreta_relacions(QString nom_actual, QString categoria_actual, Handler whenClosed);

private:
    void reload();
    void closing() override;

    const QString name_, category_;
    const Handler whenClosed_;
    db::Query Query1{"SELECT nom, categoria", "FROM 'Llibreta adreces.db'", "WHERE NOT nom=:nom", "ORDER BY nom"};
    db::Query Query2{"SELECT *", "FROM 'Relacionsllibreta.db'", "WHERE relacionat=:relacionat", "ORDER BY nom"};
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Grid* DBGrid1 = make<Grid>("DBGrid1");
    Grid* DBGrid2 = make<Grid>("DBGrid2");
};

inline QPointer<Tform_llibreta_relacions> form_llibreta_relacions;

}  // namespace kelpo
