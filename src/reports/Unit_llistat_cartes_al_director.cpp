#include "reports/Unit_llistat_cartes_al_director.h"

#include "reports/output.h"

namespace kelpo {

void Tform_llistat_cartes_al_director::print() const {
    Report report{"Cartes al director", db::Records{letter}};
    report.detail = {30,
                     [](Canvas& canvas, const At& at) {
                         const double left = 38, width = canvas.width() - left;
                         canvas.text({0, 4, left, 5}, "Data:", {9, 0, ink::grey});
                         canvas.text({0, 9, left, 6}, at["data"].text(), {11, Bold});
                         canvas.text({0, 17, left, 5}, "Nº carnet:", {9, 0, ink::grey});
                         canvas.text({0, 22, left, 6}, at["dni"].text(), {11, Bold});
                         const double below = canvas.flow(left, 4, width, at["titol"].text(), {14, Bold});
                         canvas.flow(left, below + 4, width, at["text"].text(), {14});
                     },
                     true};
    previewOrPrint(report, preferences::pre_cartesdirector);
}

}  // namespace kelpo
