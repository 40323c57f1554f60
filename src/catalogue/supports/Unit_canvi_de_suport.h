#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Gives one document another support; its number, series and every other field stay.
class Tform_canvi_de_suport : public Form {
public:
    Tform_canvi_de_suport();

private:
    bool isLoaded() const { return Query1.isEditing(); }
    void load();
    void save();

    db::Query Query1{"SELECT nregistre, suport, titol FROM 'Documents.db' WHERE nregistre=:nregistre"};
    Edit* Edit1 = make<Edit>("Edit1");
    Label* DBText1 = make<Label>("DBText1");
    Combo* DBLookupComboBox1 = make<Combo>("DBLookupComboBox1");
    ToolButton* BtnVist = make<ToolButton>("BtnVist");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
};

inline QPointer<Tform_canvi_de_suport> form_canvi_de_suport;

}  // namespace kelpo
