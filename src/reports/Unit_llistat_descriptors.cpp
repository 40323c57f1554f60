#include "reports/Unit_llistat_descriptors.h"

#include "platform/forms/dialogs.h"
#include "reports/output.h"

namespace kelpo {

void Tform_llistat_descriptors::print() const {
    Report report{"Llistat descriptors", terms};
    report.pageColumns = 3;
    report.columnHeader = {6, [](Canvas& canvas, const At&) {
                               canvas.fill({0, 0.5, canvas.width(), 5}, ink::tint);
                               canvas.text({1, 0.5, canvas.width() - 2, 5}, "Modul / Principal / Detall:", {8.5, Bold});
                           }};
    const Band module{7, [](Canvas& canvas, const At& at) {
                          canvas.rule(0.5);
                          canvas.text({1, 1.5, canvas.width() - 2, 5}, at["modul"].text(), {10, Bold});
                      }};
    const Band mainTerm{5, [](Canvas& canvas, const At& at) {
                            canvas.text({4, 0.5, canvas.width() - 5, 4.4}, at["principal"].text(), {9, Bold});
                        }};
    report.groups = {{"modul", module, {}, true}, {"principal", mainTerm}};
    report.detail = {4.4, [](Canvas& canvas, const At& at) {
                         canvas.text({8, 0, canvas.width() - 9, 4.4}, at["detall"].text(), {9});
                     }};
    report.total("Total descriptors: ");
    previewOrPrint(report, true);
}

void listDescriptors() {
    const Tform_llistat_descriptors listing{
        db::all("SELECT modul, principal, detall FROM 'Descriptors.db' GROUP BY modul, principal, detall "
                "ORDER BY modul, principal, detall")};
    if (listing.terms.empty()) return inform("No hi ha descriptors");
    listing.print();
}

}  // namespace kelpo
