#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Renames a support everywhere, or moves all its documents to another support.
class Tform_manteniment_suport : public Form {
public:
    Tform_manteniment_suport();

private:
    void opened() override { focus(ComboBox1); }
    void replace();
    void reset();

    Combo* ComboBox1 = make<Combo>("ComboBox1");
    Edit* Edit1 = make<Edit>("Edit1");
    Gauge* CGauge1 = make<Gauge>("CGauge1");
    ToolButton* BtnVist = make<ToolButton>("BtnVist");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
};

inline QPointer<Tform_manteniment_suport> form_manteniment_suport;

}  // namespace kelpo
