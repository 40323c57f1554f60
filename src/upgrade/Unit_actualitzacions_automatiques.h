#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// At the end of an upgrade, where the search for new versions is off: offers to switch it on. Either answer closes
/// it, and then `closed` ends the program.
class Tform_actualitzacions_automatiques : public Form {
public:
    explicit Tform_actualitzacions_automatiques(Handler whenClosed);

private:
    void BitBtn1Click();
    void closing() override;
    void opened() override;

    Handler whenClosed_;
    Label* Label1 = make<Label>("Label1", "Actualitzacions automàtiques");
    Label* Label2 = make<Label>("Label2");
    Label* Label4 = make<Label>("Label4", "Freqüència en la comprovació de noves versions (en dies):");
    Spin* CSpinEdit1 = make<Spin>("CSpinEdit1");
    Label* Label5 = make<Label>("Label5", "(Recomanat: 7 dies)");
    Button* BitBtn1 = make<Button>("BitBtn1", "Activar");
    Button* BitBtn2 = make<Button>("BitBtn2", "No activar");
    Label* Label3 = make<Label>("Label3");
};

inline QPointer<Tform_actualitzacions_automatiques> form_actualitzacions_automatiques;

}  // namespace kelpo
