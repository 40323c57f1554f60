#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Ends the running inventory: completes its scans, counts what is missing, repeated or withdrawn, and keeps the
/// results.
class Tform_finalitzar_un_inventari : public Form {
public:
    Tform_finalitzar_un_inventari();

private:
    void finish();
    void closing() override;

    Gauge* CGauge1 = make<Gauge>("CGauge1");
    Label* Label3 = make<Label>("Label3");
    Button* BtnVist = make<Button>("BtnVist", "Finalitzar");
    Button* BtnCancellar = make<Button>("BtnCancellar", "Sortir");
};

inline QPointer<Tform_finalitzar_un_inventari> form_finalitzar_un_inventari;

}  // namespace kelpo
