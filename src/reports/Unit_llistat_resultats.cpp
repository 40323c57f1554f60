#include "reports/Unit_llistat_resultats.h"

#include "reports/output.h"

namespace kelpo {

void Tform_llistat_resultats::print() const {
    Report report{"Resultats estadístics"};
    report.orientation = QPageLayout::Landscape;
    // The chart fills what the heading and the page number leave.
    const double height = report.printableSize().height() - report.heading().height - 12;
    report.summary = {height, [line = chart, height](Canvas& canvas, const At&) {
                          canvas.chart({0, 2, canvas.width(), height - 2}, line);
                      }};
    previewOrPrint(report, false);
}

}  // namespace kelpo
