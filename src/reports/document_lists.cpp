#include "reports/document_lists.h"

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

Report documentsInTwoColumns(const QString& title, db::Records documents, const QString& numberCaption,
                             bool numbersOnly) {
    Report report{title, std::move(documents)};
    report.pageColumns = 2;
    report.columnHeader = {7, [numberCaption](Canvas& canvas, const At&) {
                               canvas.fill({0, 0.5, canvas.width(), 6}, ink::tint);
                               drawLine(canvas, 1.2, numberCaption, "Signatura:", {8.5, Bold});
                           }};
    report.detail = {numbersOnly ? lineHeight + 1 : 2 * lineHeight + 1.5, [numbersOnly](Canvas& canvas, const At& at) {
                         drawLine(canvas, 0.5, at["nregistre"].text(), numbersOnly ? QString() : at["signatura"].text(),
                                  {9});
                         if (!numbersOnly)
                             canvas.text({4, 0.5 + lineHeight, canvas.width() - 5, lineHeight}, at["titol"].text(),
                                         {8.5, Italic, ink::grey});
                     }};
    return report;
}

}  // namespace kelpo
