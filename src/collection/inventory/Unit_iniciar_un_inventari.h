#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Starts a total or a partial inventory, or starts the running one again from nothing.
class Tform_iniciar_un_inventari : public Form {
public:
    Tform_iniciar_un_inventari();

private:
    void start();

    const bool running_;
    Label* Label2 = make<Label>("Label2");
    Label* Label3 = make<Label>("Label3", "00/00/0000");
    Label* Label6 = make<Label>("Label6");
    RadioGroup* RadioGroup1 = make<RadioGroup>("RadioGroup1");
    Edit* Edit1 = make<Edit>("Edit1");
    Button* BtnVist = make<Button>("BtnVist");
    Button* BtnCancellar = make<Button>("BtnCancellar", "Cancel·lar");
};

inline QPointer<Tform_iniciar_un_inventari> form_iniciar_un_inventari;

}  // namespace kelpo
