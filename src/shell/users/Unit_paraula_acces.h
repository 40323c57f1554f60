#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// The login: a user, the master, or with Esc a reader.
class Tform_paraula_acces : public Form {
public:
    Tform_paraula_acces();

private:
    void logIn();
    void enterReaderMode();
    bool mayClose() override { return false; }

    Edit* Edit1 = make<Edit>("Edit1");
    Edit* Edit2 = make<Edit>("Edit2");
    Button* BtnVist = make<Button>("BtnVist", "Entrar");
    Button* BtnCancellar = make<Button>("BtnCancellar", "Cancel·lar");
    Label* Label4 = make<Label>("Label4", "Premeu [Esc]  si sou usuari de la bibliotea");
};

inline QPointer<Tform_paraula_acces> form_paraula_acces;

}  // namespace kelpo
