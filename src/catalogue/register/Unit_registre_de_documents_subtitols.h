#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// The further sub-titles of a book. They are saved or cancelled with its card.
class Tform_registre_de_documents_subtitols : public Form {
public:
    explicit Tform_registre_de_documents_subtitols(db::DataSet& card);

private:
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Memo* DBMemo1 = make<Memo>("DBMemo1");
};

inline QPointer<Tform_registre_de_documents_subtitols> form_registre_de_documents_subtitols;

}  // namespace kelpo
