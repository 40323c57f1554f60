#include "collection/weeding/Unit_llistat_esporga_proposta.h"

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

void Tform_llistat_esporga_proposta::print() const {
    Report report{"Proposta d'esporga", documents};
    report.pageColumns = 2;
    report.subtitles = {"Criteris utilitzats:  " + (criteria.isEmpty() ? QString("cap") : criteria.join(";  "))};
    report.columnHeader = {7, [](Canvas& canvas, const At&) {
                               canvas.fill({0, 0.5, canvas.width(), 6}, ink::tint);
                               drawLine(canvas, 1.2, "Nº de Registre:", "Signatura:", {8.5, Bold});
                           }};
    report.detail = {2 * lineHeight + 1.5, [](Canvas& canvas, const At& at) {
                         drawLine(canvas, 0.5, at["nregistre"].text(), at["signatura"].text(), {9});
                         canvas.text({4, 0.5 + lineHeight, canvas.width() - 5, lineHeight}, at["titol"].text(),
                                     {8.5, Italic, ink::grey});
                     }};
    previewOrPrint(report, preferences::pre_inventaris);
}

}  // namespace kelpo
