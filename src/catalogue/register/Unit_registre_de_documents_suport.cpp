#include "catalogue/register/Unit_registre_de_documents_suport.h"

#include "library/supports.h"

namespace kelpo {

Tform_registre_de_documents_suport::Tform_registre_de_documents_suport(db::DataSet& card, Handler chosen)
    : Form("form_registre_de_documents_suport", "Registre de Documents - Suport") {
    DBLookupComboBox1->items(definedSupports()).bind(card, "suport").onEnter([this] { BtnVist->click(); });
    BtnVist->primary().hint("Crear Registre [Ctrl+G]").onClick([this, &card, chosen] {
        if (card["suport"].isBlank()) return warn("Cal seleccionar un suport");
        close();
        chosen();
    });

    setLeastSize(360, 0);
    setContent(Column{
        styled("Tipus de document que voleu registrar:", Look::Caption),
        DBLookupComboBox1,
        Row{Spacer, BtnVist},
    });
}

}  // namespace kelpo
