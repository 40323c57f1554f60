#pragma once

#include "circulation/notices/scan_proof_form.h"

namespace kelpo {

/// A warning, or a proposal, that only the mouse can answer.
class Tform_avis : public ScanProofForm {
public:
    Tform_avis(const QString& text, bool isProposal);
    bool wasAccepted() const { return accepted_; }

private:
    bool accepted_ = false;
    Label* Label1 = make<Label>("Label1");
    Button* BtnVist = makeButton("BtnVist", "Acceptar");
    Button* BtnNo = makeButton("BtnNo", "No");
};

inline QPointer<Tform_avis> form_avis;

/// How the desks warn: in the alert window when barcode readers are in use, else in a plain box.
void MostrarAvis(const QString& text);

/// Asks in the alert window, whatever the setting.
bool acceptsProposal(const QString& question);

}  // namespace kelpo
