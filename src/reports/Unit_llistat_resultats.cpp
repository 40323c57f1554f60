#include "reports/Unit_llistat_resultats.h"

#include "reports/output.h"

namespace kelpo {

void Tform_llistat_resultats::print() const {
    Report report{"Resultats estadístics"};
    report.orientation = QPageLayout::Landscape;
    // The page number takes the foot of the page.
    const double height = report.printableSize().height() - 12;
    report.titleBand = {height, [line = chart, height](Canvas& canvas, const At&) {
                            canvas.chart({0, 0, canvas.width(), height}, line);
                        }};
    previewOrPrint(report, false);
}

}  // namespace kelpo
