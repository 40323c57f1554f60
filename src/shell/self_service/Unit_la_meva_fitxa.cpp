#include "shell/self_service/Unit_la_meva_fitxa.h"

namespace kelpo {

Tform_la_meva_fitxa::Tform_la_meva_fitxa(const QString& card)
    : Form("form_la_meva_fitxa", "Les meves dades personals") {
    const db::Record reader = db::first("SELECT * FROM 'Lectors.db' WHERE dni=:dni", {{"dni", card}});
    const auto text = [&](const QString& column) {
        return &make<Label>(column, reader[column].text())->look(Look::Strong).wrap();
    };
    const auto tick = [&](const QString& column, bool ticked) {
        CheckBox* box = &make<CheckBox>(column)->readOnly();
        box->setChecked(ticked);
        return box;
    };

    const Group personal("Dades personals", Fields{{"Nº de carnet:", text("DNI")},
                                                   {"Cognoms:", text("COGNOMS")},
                                                   {"Nom:", text("NOM")},
                                                   {"Data naixement:", text("DNAIXEMENT")}});
    // PUBLICITAT says that the reader refuses mailings.
    const Group address("Adreça principal", Fields{{"Adreça #1:", text("ADREÇA1")},
                                                   {"Adreça #2:", text("ADREÇA2")},
                                                   {"Població:", text("POBLACIO")},
                                                   {"Provincia:", text("PROVINCIA")},
                                                   {"Codi postal:", text("CODIPOSTAL")},
                                                   {"Telèfon #1:", text("TELEFON1")},
                                                   {"Telèfon #2:", text("TELEFON2")},
                                                   {"Correu-e:", text("E_CORREU")},
                                                   {"Rebre informació de la biblioteca:",
                                                    tick("PUBLICITAT", reader["PUBLICITAT"] == false)}});
    const Group guardian("Persona responsable",
                         Fields{{"Nº DNI:", text("DNI2")},
                                {"Cognoms:", text("COGNOMS2")},
                                {"Nom:", text("NOM2")},
                                {"Utilitzar aquest nom:", tick("SEGONNOM", reader["SEGONNOM"].flag())}});
    const Group secondAddress("Segona adreça",
                              Fields{{"Adreça #1:", text("ADREÇA12")},
                                     {"Adreça #2:", text("ADREÇA22")},
                                     {"Població:", text("POBLACIO2")},
                                     {"Província:", text("PROVINCIA2")},
                                     {"Codi postal:", text("CODIPOSTA2")},
                                     {"Telèfon #1:", text("TELEFON12")},
                                     {"Telèfon #2:", text("TELEFON22")},
                                     {"Utilitzar aquesta adreça:", tick("SEGONADRES", reader["SEGONADRES"].flag())}});

    setLeastSize(1000, 0);
    setContent(Column{
        Toolbar{paragraph("Les vostres dades estan incloses en un fitxer informatitzat. "
                          "Teniu dret a consultar-les, corregir-les i/o eliminar-les.",
                          Look::Caption),
                &make<ToolButton>("BtnSortir")->hint("Sortir [CTRL+F4]")},
        Row{grow(personal), grow(guardian)},
        Row{grow(address), grow(secondAddress)},
    });
}

}  // namespace kelpo
