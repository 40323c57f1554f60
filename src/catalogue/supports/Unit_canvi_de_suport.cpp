#include "catalogue/supports/Unit_canvi_de_suport.h"

#include "library/supports.h"

namespace kelpo {

Tform_canvi_de_suport::Tform_canvi_de_suport() : Form("form_canvi_de_suport", "Canvi de suport") {
    const Condition loaded = [this] { return isLoaded(); };
    Edit1->upperCase().maxLength(9).hint("Format: 3 lletres i 6 numeros").enabledWhen([this] { return !isLoaded(); });
    Edit1->onEnter([this] { load(); });
    DBText1->bind(Query1, "titol");
    DBLookupComboBox1->items(definedSupports()).bind(Query1, "suport").enabledWhen(loaded).onEnter([this] { save(); });
    BtnVist->caption("Gravar").hint("Gravar ela canvis [CTRL+G]").enabledWhen(loaded).onClick([this] { save(); });
    BtnSortir->enabledWhen([this] { return !isLoaded(); });

    setLeastSize(520, 0);
    setContent(Column{
        Toolbar{BtnVist, Spacer, BtnSortir},
        Fields{{"Nº de registre del document que voleu canviar", Edit1},
               {"Títol:", DBText1},
               {"Suport:", DBLookupComboBox1}},
    });
}

void Tform_canvi_de_suport::load() {
    const QString number = Edit1->text();
    Query1.open({{"nregistre", number}});
    if (Query1.isEmpty()) {
        Query1.close();
        Edit1->clear();
        return warn("No s'ha trobat el document:" + number);
    }
    Query1.edit();
    focus(DBLookupComboBox1);
}

void Tform_canvi_de_suport::save() {
    Query1.post();
    Query1.close();
    Edit1->clear();
    focus(Edit1);
}

}  // namespace kelpo
