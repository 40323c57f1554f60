#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

struct CaptureRun;

/// Turns a folder of pictures, a CD or a camera card, into photograph cards in one run.
class Tform_captura_des_de_CD : public Form {
public:
    Tform_captura_des_de_CD();

private:
    CaptureRun chosenRun() const;
    void chooseSeries();
    void capture();

    Edit* Edit1 = make<Edit>("Edit1");
    Button* BitBtn2 = make<Button>("BitBtn2");
    CheckBox* CheckBox5 = make<CheckBox>("CheckBox5", "Incloure Sub-carpetes");
    CheckBox* CheckBox2 = make<CheckBox>("CheckBox2", "Guardar ruta externa");
    CheckBox* CheckBox3 = make<CheckBox>("CheckBox3", "Guardar ruta local");
    RadioGroup* RadioGroup1 = make<RadioGroup>("RadioGroup1");
    Edit* Edit3 = make<Edit>("Edit3");
    Button* BitBtn1 = make<Button>("BitBtn1");
    Picture* Image1 = make<Picture>("Image1");
    Label* Label5 = make<Label>("Label5");
    Label* Label13 = make<Label>("Label13");
    Combo* ComboBox1 = make<Combo>("ComboBox1");
    Combo* ComboBox2 = make<Combo>("ComboBox2");
    Combo* ComboBox3 = make<Combo>("ComboBox3");
    Edit* Edit2 = make<Edit>("Edit2");
    Edit* Edit4 = make<Edit>("Edit4");
    Edit* Edit5 = make<Edit>("Edit5");
    CheckBox* CheckBox1 = make<CheckBox>("CheckBox1", "Marcar 'En revisió'");
    CheckBox* CheckBox4 = make<CheckBox>("CheckBox4", "No esporgable");
    ToolButton* BtnCapturar = make<ToolButton>("BtnCapturar");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
};

inline QPointer<Tform_captura_des_de_CD> form_captura_des_de_CD;

}  // namespace kelpo
