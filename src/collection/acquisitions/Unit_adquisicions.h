#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Compares, for each descriptor, how much of the collection carries it with how much that part is used.
class Tform_adquisicions : public Form {
public:
    Tform_adquisicions();

private:
    void calculate();

    RadioGroup* RadioGroup1 = make<RadioGroup>("RadioGroup1");
    Combo* ComboBox1 = make<Combo>("ComboBox1");
    CheckBox* CheckBox1 = make<CheckBox>("CheckBox1", "Descriptors sense existencies");
    CheckBox* CheckBox2 = make<CheckBox>("CheckBox2", "Descriptors sense préstecs o consultes");
    Gauge* CGauge1 = make<Gauge>("CGauge1");
    Gauge* CGauge2 = make<Gauge>("CGauge2");
    ToolButton* BtnVist = make<ToolButton>("BtnVist");
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
};

inline QPointer<Tform_adquisicions> form_adquisicions;

}  // namespace kelpo
