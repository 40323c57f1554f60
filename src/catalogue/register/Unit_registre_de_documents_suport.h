#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Asks for the support of a new card, which decides its page and its series. Choosing one is the only way out.
class Tform_registre_de_documents_suport : public Form {
public:
    Tform_registre_de_documents_suport(db::DataSet& card, Handler chosen);

private:
    bool mayClose() override { return false; }

    Combo* DBLookupComboBox1 = make<Combo>("DBLookupComboBox1");
    Button* BtnVist = make<Button>("BtnVist", "Crear Registre");
};

inline QPointer<Tform_registre_de_documents_suport> form_registre_de_documents_suport;

}  // namespace kelpo
