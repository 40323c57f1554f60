#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Renames a type of telephone everywhere, merges it into another, or takes it off the list.
class Tform_manteniment_tipus_telefons : public Form {
public:
    Tform_manteniment_tipus_telefons();

private:
    void loadTypes();
    void replace();

    ToolButton* BtnVist = make<ToolButton>("BtnVist");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Combo* ComboBox1 = make<Combo>("ComboBox1");
    Edit* Edit1 = make<Edit>("Edit1");
    Gauge* ProgressBar1 = make<Gauge>("ProgressBar1");
};

inline QPointer<Tform_manteniment_tipus_telefons> form_manteniment_tipus_telefons;

}  // namespace kelpo
