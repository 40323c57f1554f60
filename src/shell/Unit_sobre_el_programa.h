#pragma once

#include "platform/forms/kit.h"
#include "schema/build.h"

namespace kelpo {

/// The program's name, build and dates.
class Tform_sobre_el_programa : public Form {
public:
    Tform_sobre_el_programa();

private:
    Label* DBText1 = make<Label>("DBText1");
    Label* Label7 = make<Label>("Label7", "24/9/2001");
    Label* Label9 = make<Label>("Label9", currentBuildDate.toString("d/M/yyyy"));
    Label* Label8 = make<Label>("Label8");
    Button* BtnSortir = make<Button>("BtnSortir", "Sortir");
};

inline QPointer<Tform_sobre_el_programa> form_sobre_el_programa;

}  // namespace kelpo
