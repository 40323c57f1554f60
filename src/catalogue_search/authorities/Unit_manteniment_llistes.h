#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

struct AuthorityChoice;

/// Corrects a name of an authority list once for the whole catalogue, or drops it from the list.
class Tform_manteniment_llistes : public Form {
public:
    Tform_manteniment_llistes();

private:
    const AuthorityChoice* chosenList() const;
    void loadNames();
    void substitute();
    /// The gauge and the state of the process at rest, after every run whatever became of it.
    void showIdle();

    Combo* ComboBox2 = make<Combo>("ComboBox2");
    Combo* ComboBox1 = make<Combo>("ComboBox1");
    Combo* ComboBox3 = make<Combo>("ComboBox3");
    Label* Label4 = make<Label>("Label4");
    Gauge* CGauge1 = make<Gauge>("CGauge1");
    ToolButton* BtnVist = make<ToolButton>("BtnVist");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
};

inline QPointer<Tform_manteniment_llistes> form_manteniment_llistes;

}  // namespace kelpo
