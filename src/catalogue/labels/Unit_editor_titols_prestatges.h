#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Prepares the signs of the shelving: a bookcase's heading, a shelf's subdivision, or a sheet of alphabet letters.
class Tform_editor_titols_prestatges : public Form {
public:
    Tform_editor_titols_prestatges();

private:
    enum Kind { Heading, Subdivision, Alphabet };

    void RadioGroup1Click();
    void print() const;

    RadioGroup* RadioGroup1 = make<RadioGroup>("RadioGroup1");
    Edit* Edit1 = make<Edit>("Edit1");
    Spin* CSpinEdit1 = make<Spin>("CSpinEdit1");
    Combo* ComboBox1 = make<Combo>("ComboBox1");
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
};

inline QPointer<Tform_editor_titols_prestatges> form_editor_titols_prestatges;

}  // namespace kelpo
