#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// The results of every finished inventory, to print or to delete.
class Tform_resultats_inventaris : public Form {
public:
    Tform_resultats_inventaris();

private:
    void remove();

    db::Query Query1{"SELECT *", "FROM 'resultats_inventaris.db'"};
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnMenys = make<ToolButton>("BtnMenys");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Grid* DBGrid1 = make<Grid>("DBGrid1");
};

inline QPointer<Tform_resultats_inventaris> form_resultats_inventaris;

}  // namespace kelpo
