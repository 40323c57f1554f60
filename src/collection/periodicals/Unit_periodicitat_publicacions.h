#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// The periodicity of the periodical that the register shows, and the day of its next issue. What it sets waits in
/// the register's row until that is saved.
class Tform_periodicitat_publicacions : public Form {
public:
    explicit Tform_periodicitat_publicacions(db::DataSet& periodical);

private:
    /// Whatever is touched here puts the register's row in edit state, so that it shows Gravar and Cancel·lar.
    void ModeEdicioPublicacio();
    void store();

    db::DataSet& Table1;
    RadioGroup* RadioGroup1 = make<RadioGroup>("RadioGroup1");
    Notebook* Notebook1 = make<Notebook>("Notebook1");
    Spin* CSpinEdit1 = make<Spin>("CSpinEdit1");
    Spin* CSpinEdit2 = make<Spin>("CSpinEdit2");
    Spin* CSpinEdit3 = make<Spin>("CSpinEdit3");
    DatePicker* DateTimePicker1 = make<DatePicker>("DateTimePicker1");
    Button* BtnSortir = make<Button>("BtnSortir", "Sortir");
};

inline QPointer<Tform_periodicitat_publicacions> form_periodicitat_publicacions;

}  // namespace kelpo
