#include "reports/Unit_llistat_inventari.h"

#include "platform/base/text.h"
#include "reports/document_lists.h"
#include "reports/inventory_reports.h"
#include "reports/output.h"

namespace kelpo {

void Tform_llistat_inventari::print() const {
    Report report = documentsInTwoColumns("Resum de l'inventari", documents, "Nº de Registre", numbersOnly);
    report.subtitles = {subtitle, "Data de l'inventari:  " + dateText(results["data"].date()),
                        "Tipus d'inventari:  " + inventoryKind(results)};
    previewOrPrint(report, preferences::pre_inventaris);
}

}  // namespace kelpo
