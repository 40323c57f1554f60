#include "reports/mailings/envelopes.h"

#include "platform/printing/printer.h"
#include "reports/output.h"

namespace kelpo {
namespace {

constexpr double layoutUnit = 25.4 / 96;
constexpr double lineStep = 24 * layoutUnit;

}  // namespace

QPointF addressOffset(int across, int down) {
    return {across * 10 * layoutUnit, down * 10 * layoutUnit};
}

void Tform_llistat_sobres::print() const {
    const auto [where, params] = group.condition();
    Report report{
        "Sobres",
        db::all("SELECT (A.cognoms+', '+A.nom) AS nnom, A.adreça1, A.adreça2, (A.codipostal+' - '+A.poblacio) "
                "AS cp FROM 'Lectors.db' A WHERE " +
                    where + " ORDER BY nnom",
                params)};
    report.paper = Printer::instance().defaultPaper();
    report.orientation = QPageLayout::Landscape;
    report.margins = {10, 10, 10, 10};
    report.numbersPages = false;
    report.titleBand = Band{};
    const QPointF at = addressOffset(settings::sobres_a(), settings::sobres_b());
    report.detail = {
        report.printableSize().height(), [at](Canvas& canvas, const At& row) {
            const TextStyle style{12};
            // A box as high as the line, so that the text's top is where the offsets say.
            const double width = canvas.width() - at.x(), height = Canvas::measure("Ág", style).height();
            const char* const lines[] = {"nnom", "adreça1", "adreça2", "cp"};
            for (int line = 0; line < 4; ++line)
                canvas.text({at.x(), at.y() + line * lineStep, width, height}, row[lines[line]].text(), style);
        }};
    previewOrPrint(report, true);
}

}  // namespace kelpo
