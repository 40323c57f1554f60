#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// The periodicals whose next issue is late by more than their grace days, to claim one from its supplier.
class Tform_reclamacio_de_publicacions : public Form {
public:
    /// `show` puts the register on the chosen periodical, and tells whether it found it.
    explicit Tform_reclamacio_de_publicacions(std::function<bool(const QString& isbn)> show);

private:
    void choose();

    std::function<bool(const QString&)> show_;
    db::Query Query1;
    Grid* DBGrid1 = make<Grid>("DBGrid1");
    Button* BtnVist = make<Button>("BtnVist", "Veure");
    Button* BtnCancellar = make<Button>("BtnCancellar", "Cancel·lar");
};

inline QPointer<Tform_reclamacio_de_publicacions> form_reclamacio_de_publicacions;

}  // namespace kelpo
