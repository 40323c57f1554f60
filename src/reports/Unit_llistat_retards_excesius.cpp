#include "reports/Unit_llistat_retards_excesius.h"

#include "library/overdue.h"
#include "platform/forms/dialogs.h"
#include "reports/late_loans.h"
#include "reports/output.h"

namespace kelpo {

void Tform_llistat_retards_excesius::print() const {
    Report report = lateLoansByReader("Llistat docs. no retornats\namb retard excesiu", loans,
                                      {"N Registre:", "Signatura:", "Des de la data:", "Titol:"});
    report.total("Total documents: ");
    previewOrPrint(report, preferences::pre_retards_excesius);
}

void listExcessiveDelays() {
    const Tform_llistat_retards_excesius listing{excessiveDelays()};
    if (listing.loans.empty()) return inform("No hi ha retards excesius");
    listing.print();
    markExcessiveDelays();
}

}  // namespace kelpo
