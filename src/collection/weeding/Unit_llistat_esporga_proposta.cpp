#include "collection/weeding/Unit_llistat_esporga_proposta.h"

#include "reports/document_lists.h"
#include "reports/output.h"

namespace kelpo {

void Tform_llistat_esporga_proposta::print() const {
    Report report = documentsInTwoColumns("Proposta d'esporga", documents, "Nº de Registre:");
    report.subtitles = {"Criteris utilitzats:  " + (criteria.isEmpty() ? QString("cap") : criteria.join(";  "))};
    previewOrPrint(report, preferences::pre_inventaris);
}

}  // namespace kelpo
