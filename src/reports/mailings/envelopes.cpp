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
    Report report{"Sobres", group.readers("(A.cognoms+', '+A.nom) AS nnom, A.adreça1, A.adreça2, "
                                          "(A.codipostal+' - '+A.poblacio) AS cp, A.cognoms, A.dni",
                                          "", "nnom")};
    report.paper = Printer::instance().defaultPaper();
    report.orientation = QPageLayout::Landscape;
    report.margins = {10, 10, 10, 10};
    report.numbersPages = false;
    report.titleBand = Band{};
    const QPointF offset = addressOffset(settings::sobres_a(), settings::sobres_b());
    const double pageHeight = report.printableSize().height();
    report.detail = {
        pageHeight, [offset, pageHeight](Canvas& canvas, const At& row) {
            const TextStyle style{12};
            const QStringList lines{row["nnom"].text(), row["adreça1"].text(), row["adreça2"].text(), row["cp"].text()};
            double widest = 0;
            for (const QString& line : lines) widest = std::max(widest, Canvas::measure(line, style).width());
            // A box as high as the line, so that the text's top is where the offsets say; offsets too large for the
            // envelope bring the address back to its edge, since a cut address would not reach the reader.
            const double height = Canvas::measure("Ág", style).height();
            const QPointF at(std::clamp(offset.x(), 0.0, std::max(0.0, canvas.width() - widest)),
                             std::clamp(offset.y(), 0.0, std::max(0.0, pageHeight - 3 * lineStep - height)));
            for (int line = 0; line < 4; ++line)
                canvas.text({at.x(), at.y() + line * lineStep, canvas.width() - at.x(), height}, lines[line], style);
        }};
    previewOrPrint(report, true);
}

}  // namespace kelpo
