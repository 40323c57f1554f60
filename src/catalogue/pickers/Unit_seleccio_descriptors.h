#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Builds a card's descriptors from the thesaurus of its module.
class Tform_seleccio_descriptors : public Form {
public:
    explicit Tform_seleccio_descriptors(db::DataSet& card);

private:
    void showView(bool alphabetical);
    void addPair();

    db::DataSet& card_;
    db::Query Query1{"SELECT DISTINCT A.principal FROM 'Descriptors.db' A, 'SuportSerie.db' B",
                     "WHERE A.modul=B.modul AND B.suport=:suport", "ORDER BY A.principal"};
    db::Query Query2{"SELECT DISTINCT principal, detall FROM 'Descriptors.db' WHERE principal=:principal",
                     "ORDER BY detall"};
    db::Query Query3{
        "SELECT detall + '   (' + principal + ')' AS detallalfabetic, detall, principal FROM 'Descriptors.db'",
        "WHERE modul IN (SELECT modul FROM 'SuportSerie.db' WHERE suport=:suport)", "ORDER BY detallalfabetic"};
    Grid* DBGrid1 = make<Grid>("DBGrid1");
    Grid* DBGrid2 = make<Grid>("DBGrid2");
    Edit* Edit1 = make<Edit>("Edit1");
    Label* Label2 = make<Label>("Label2");
    Button* BtnVist = make<Button>("BtnVist", "Gravar");
    Button* BtnCancellar = make<Button>("BtnCancellar", "Cancel·lar");
};

inline QPointer<Tform_seleccio_descriptors> form_seleccio_descriptors;

}  // namespace kelpo
