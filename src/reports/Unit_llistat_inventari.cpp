#include "reports/Unit_llistat_inventari.h"

#include "platform/base/text.h"
#include "reports/inventory_reports.h"
#include "reports/output.h"

namespace kelpo {
namespace {

constexpr double lineHeight = 4.6, numberWidth = 24;

void drawLine(Canvas& canvas, double y, const QString& number, const QString& signature, const TextStyle& style) {
    canvas.text({1.2, y, numberWidth, lineHeight}, number, style);
    TextStyle right = style;
    right.style |= RightAligned;
    canvas.text({numberWidth + 2, y, canvas.width() - numberWidth - 3.4, lineHeight}, signature, right);
}

}  // namespace

void Tform_llistat_inventari::print() const {
    Report report{"Resum de l'inventari", documents};
    report.pageColumns = 2;
    report.subtitles = {subtitle, "Data de l'inventari:  " + dateText(results["data"].date()),
                        "Tipus d'inventari:  " + inventoryKind(results)};
    report.columnHeader = {7, [](Canvas& canvas, const At&) {
                               canvas.fill({0, 0.5, canvas.width(), 6}, ink::tint);
                               drawLine(canvas, 1.2, "Nº de Registre", "Signatura:", {8.5, Bold});
                           }};
    const bool numbers = numbersOnly;
    report.detail = {numbers ? lineHeight + 1 : 2 * lineHeight + 1.5, [numbers](Canvas& canvas, const At& at) {
                         drawLine(canvas, 0.5, at["nregistre"].text(), numbers ? QString() : at["signatura"].text(),
                                  {9});
                         if (!numbers)
                             canvas.text({4, 0.5 + lineHeight, canvas.width() - 5, lineHeight}, at["titol"].text(),
                                         {8.5, Italic, ink::grey});
                     }};
    previewOrPrint(report, preferences::pre_inventaris);
}

}  // namespace kelpo
