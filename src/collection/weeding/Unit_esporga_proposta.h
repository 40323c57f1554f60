#pragma once

#include "collection/weeding/weeding.h"
#include "platform/forms/kit.h"

namespace kelpo {

/// Proposes the documents that meet the ticked criteria for weeding, and prints the proposal. It changes no document.
class Tform_esporga_proposta : public Form {
public:
    Tform_esporga_proposta();

private:
    WeedingCriteria criteria() const;
    void calculate();
    void print();

    bool printable_ = false;
    Label* Label1 = make<Label>("Label1", "Seleccioneu els criteris");
    CheckBox* CheckBox7 = make<CheckBox>("CheckBox7");
    CheckBox* CheckBox8 = make<CheckBox>("CheckBox8");
    CheckBox* CheckBox9 = make<CheckBox>("CheckBox9");
    CheckBox* CheckBox1 = make<CheckBox>("CheckBox1");
    CheckBox* CheckBox5 = make<CheckBox>("CheckBox5");
    CheckBox* CheckBox6 = make<CheckBox>("CheckBox6");
    CheckBox* CheckBox2 = make<CheckBox>("CheckBox2");
    CheckBox* CheckBox4 = make<CheckBox>("CheckBox4");
    Combo* ComboBox1 = make<Combo>("ComboBox1");
    Combo* ComboBox2 = make<Combo>("ComboBox2");
    Combo* ComboBox3 = make<Combo>("ComboBox3");
    Spin* CSpinEdit1 = make<Spin>("CSpinEdit1");
    Edit* Edit1 = make<Edit>("Edit1");
    DatePicker* DateTimePicker2 = make<DatePicker>("DateTimePicker2");
    Spin* CSpinEdit2 = make<Spin>("CSpinEdit2");
    RadioGroup* RadioGroup1 = make<RadioGroup>("RadioGroup1");
    DatePicker* DateTimePicker1 = make<DatePicker>("DateTimePicker1");
    ToolButton* BtnVist = make<ToolButton>("BtnVist");
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
};

inline QPointer<Tform_esporga_proposta> form_esporga_proposta;

}  // namespace kelpo
