#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Puts the register's card on a number that is typed or picked; moving in the list moves the card.
class Tform_cerca_registres : public Form {
public:
    explicit Tform_cerca_registres(db::Table& documents);

private:
    void search();
    void goBack();

    db::Table& documents_;
    const QString nregistre_inicial;
    Edit* Edit1 = make<Edit>("Edit1");
    Grid* DBGrid1 = make<Grid>("DBGrid1");
    Button* BtnVist = make<Button>("BtnVist", "Cercar");
    Button* BtnCancellar = make<Button>("BtnCancellar", "Cancel·lar");
};

inline QPointer<Tform_cerca_registres> form_cerca_registres;

}  // namespace kelpo
