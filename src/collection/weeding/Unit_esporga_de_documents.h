#pragma once

#include "collection/weeding/Unit_baixes_de_documents.h"

namespace kelpo {

class Tform_esporga_de_documents : public DocumentOutForm {
public:
    Tform_esporga_de_documents();
};

inline QPointer<Tform_esporga_de_documents> form_esporga_de_documents;

}  // namespace kelpo
