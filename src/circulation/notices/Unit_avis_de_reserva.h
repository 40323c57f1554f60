#pragma once

#include <QSet>

#include "circulation/notices/scan_proof_form.h"

namespace kelpo {

/// Tells that another reader waits for the document that has just come back.
class Tform_avis_de_reserva : public ScanProofForm {
public:
    Tform_avis_de_reserva();
    bool wantsToManageNow() const { return managesNow_; }

private:
    void remindLater();
    void blink();
    bool previewKey(const QKeyEvent& event) override;

    bool managesNow_ = false;
    QSet<int> pressedHere_;
    std::pair<int, quint64> lastRelease_;  ///< Its key and its time.
    Label* Label1 = make<Label>("Label1", "Aquest document està reservat per un altre lector.");
    Label* Label10 = make<Label>("Label10", "Cal que l'aviseu el més aviat possible!!");
    Label* LMDSimpleLabel1 =
        make<Label>("LMDSimpleLabel1", "Dipositeu aquest document a la prestatgeria de 'documents reservats'");
    Button* BtnRellotge = makeButton("BtnRellotge", "Recordar-ho més tard");
    Button* BtnVist = makeButton("BtnVist", "Gestiona ara la reserva");
    Button* BtnCancellar = makeButton("BtnCancellar", "Tancar");
    Timer blinking_{this, 500, [this] { blink(); }};
};

inline QPointer<Tform_avis_de_reserva> form_avis_de_reserva;

/// Shows the notice, and gives what is left to do once the return is over. The reservation control would not list the
/// document if it opened while the loan is still running.
[[nodiscard]] Handler AvisReserva();

}  // namespace kelpo
