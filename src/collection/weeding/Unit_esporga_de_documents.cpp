#include "collection/weeding/Unit_esporga_de_documents.h"

namespace kelpo {

Tform_esporga_de_documents::Tform_esporga_de_documents()
    : DocumentOutForm("form_esporga_de_documents", "Esporga de documents",
                      "ATENCIÓ: Procediment perillós i irreversible. Cada document que llegiu s'elimina del registre "
                      "de documents, amb el seu historial de lectures i de préstecs, sense cap pregunta. Els "
                      "documents en préstec o reservats no s'eliminen.",
                      "Eliminat !!", removeDocument) {}

}  // namespace kelpo
