#include "readers/Unit_registre_lectors2.h"

#include "readers/editing_keys.h"

namespace kelpo {

Tform_registre_lectors2::Tform_registre_lectors2(db::DataSet& card)
    : Form("form_registre_lectors2", "Registre lectors /2") {
    const auto edit = [&](const char* name, const char* column) { return &bindToCard(card, make<Edit>(name), column); };
    const auto telephone = [&](const char* name, const char* column) {
        return &edit(name, column)->digitsOnly().maxLength(13);
    };
    const auto flag = [&](const char* name, const char* caption, const char* column) {
        return &bindToCard(card, make<CheckBox>(name, caption), column);
    };

    const Fields guardian(2, {{"Cognoms:", edit("DBEdit1", "cognoms2"), Wide},
                              {"Nom:", edit("DBEdit2", "nom2")},
                              {"DNI:", &edit("DBEdit3", "dni2")->upperCase()},
                              {"", flag("DBCheckBox1", "Utilitzar aquest", "segonnom"), Wide}});
    const Fields address(2, {{"Adreça #1:", edit("DBEdit18", "adreça12"), Wide},
                             {"Adreça #2:", edit("DBEdit19", "adreça22"), Wide},
                             {"Població:", edit("DBEdit20", "poblacio2")},
                             {"CP:", &edit("DBEdit21", "codiposta2")->characters(6)},
                             {"Província:", edit("DBEdit22", "provincia2"), Wide},
                             {"Telèfon #1:", telephone("DBEdit25", "telefon12")},
                             {"Telèfon #2:", telephone("DBEdit26", "telefon22")},
                             {"", flag("DBCheckBox2", "Utilitzar aquesta", "segonadres"), Wide}});
    lineUp({&guardian, &address});

    setLeastSize(560, 0);
    setContent(Column{
        Toolbar{Spacer, &make<ToolButton>("BtnSortir")->hint("Sortir")},
        Group("Responsable:", guardian),
        Group("2º Adreça:", address),
    });
}

}  // namespace kelpo
