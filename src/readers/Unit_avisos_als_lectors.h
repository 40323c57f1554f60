#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Appends one notice to every reader of a category, a state and a range of surnames, for the desk to give at the
/// next visit.
class Tform_avisos_als_lectors : public Form {
public:
    Tform_avisos_als_lectors();

private:
    void opened() override { focus(Memo1); }
    void append();
    /// All that decides which readers get which notice.
    QStringList choice() const;

    Combo* ComboBox1 = make<Combo>("ComboBox1");
    Combo* ComboBox2 = make<Combo>("ComboBox2");
    Combo* ComboBox3 = make<Combo>("ComboBox3");
    Combo* ComboBox4 = make<Combo>("ComboBox4");
    CheckBox* CheckBox1 = make<CheckBox>("CheckBox1", "Incloure els que no desitjen publicitat");
    Memo* Memo1 = make<Memo>("Memo1");
    Gauge* CGauge1 = make<Gauge>("CGauge1");
    Label* Label1 = make<Label>("Label1");
    ToolButton* BtnVist = make<ToolButton>("BtnVist");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");

    /// The choice and the number of readers of the last notice added, which a second click does not add again.
    QStringList added_;
    int reached_ = 0;
};

inline QPointer<Tform_avisos_als_lectors> form_avisos_als_lectors;

}  // namespace kelpo
