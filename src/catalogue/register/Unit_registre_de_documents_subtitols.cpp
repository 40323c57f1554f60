#include "catalogue/register/Unit_registre_de_documents_subtitols.h"

namespace kelpo {

Tform_registre_de_documents_subtitols::Tform_registre_de_documents_subtitols(db::DataSet& card)
    : Form("form_registre_de_documents_subtitols", "Registre de documents - Subtítols") {
    DBMemo1->bind(card, "sub_titol2").lines(10).setLineWrapMode(Memo::NoWrap);

    setLeastSize(600, 0);
    setContent(Column{
        Toolbar{styled("Subtítols:", Look::Caption), Spacer, BtnSortir},
        DBMemo1,
    });
}

}  // namespace kelpo
