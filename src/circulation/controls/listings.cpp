#include "circulation/controls/listings.h"

#include "reports/late_loans.h"
#include "reports/letters/letter.h"
#include "reports/output.h"

namespace kelpo {

void Tform_llistat_control_no_devolucions::print() const {
    Report report =
        lateLoansByReader("Control de no devolucions", loans, {"N Registre:", "Signatura", "Des del dia:", "Titol"});
    report.total("Total documents: ");
    previewOrPrint(report, preferences::pre_estadistiques_av);
}

void Tform_llistat_control_reserves::print() const {
    Report report{"Control de reserves", rows};
    report.subtitles = {list.subtitle};
    report.total(list.totalPrefix);
    if (list.isForShelving()) {
        report.columns({{"Nº Registre:", "nregistre", 26_mm}, {"Títol:", "titol"}, {"Signatura", "signatura", 45_mm}});
    } else {
        // A reader heads his reservations, which leave his two columns empty.
        const auto blank = [](const At&) { return QString(); };
        report.columns({{"Nº carnet", {}, 22_mm, 0, blank},
                        {"Nom del lector", {}, 26_mm, 0, blank},
                        {"Nº Registre:", "nregistre", 23_mm},
                        {"Títol:", "titol"},
                        {"Data reserva:", "datareserv", 23_mm},
                        {"Data límit:", "dataavisre", 20_mm}});
        const Band reader{6.5, [](Canvas& canvas, const At& at) {
                              canvas.text({1.2, 1.5, 20, 5}, at["dni"].text(), {9, Bold});
                              canvas.text({23.2, 1.5, 120, 5}, at["nnom"].text(), {9, Bold});
                          }};
        const Band rule{0.5, [](Canvas& canvas, const At&) { canvas.rule(0, ink::grey); }};
        report.groups = {{"dni", reader, rule, true}};
    }
    previewOrPrint(report, preferences::pre_reserves);
}

Tform_llistat_reclamacio2::Tform_llistat_reclamacio2(int readers)
    : LetterBatch("Kèlpo Reclamació de documents", preferences::pre_reclamacio(), readers) {}

void Tform_llistat_duplicat::print() const {
    printLetter("Kèlpo Duplicat", letter, preferences::pre_avis_caducat());
}

}  // namespace kelpo
