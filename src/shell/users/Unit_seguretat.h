#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// The staff's users, with their passwords and rights.
class Tform_seguretat : public Form {
public:
    Tform_seguretat();

private:
    void addRightsPages();
    void add();
    void save();
    void remove();

    db::Query Query1{"SELECT *", "FROM 'Seguretat.db'", "ORDER BY nom"};
    NavigationButtons navigation{*this, Query1};
    EditingButtons editing{*this, Query1};
    ToolButton* BtnCercar = make<ToolButton>("BtnCercar");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Edit* DBEdit1 = make<Edit>("DBEdit1");
    Edit* DBEdit2 = make<Edit>("DBEdit2");
    Edit* Edit1 = make<Edit>("Edit1");
    PageControl* PageControl1 = make<PageControl>("PageControl1");
};

inline QPointer<Tform_seguretat> form_seguretat;

}  // namespace kelpo
