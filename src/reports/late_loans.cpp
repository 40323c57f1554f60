#include "reports/late_loans.h"

namespace kelpo {
namespace {

constexpr double margin = 1.2, indent = 4, lineHeight = 4.4;

// The titles and the rows share these two lines, so that they cannot drift apart.

void drawReader(Canvas& canvas, double y, const QString& name, const QString& card, TextStyle style) {
    canvas.text({margin, y, canvas.width() - 26, lineHeight}, name, style);
    style.style |= RightAligned;
    canvas.text({canvas.width() - 24 - margin, y, 24, lineHeight}, card, style);
}

void drawLoan(Canvas& canvas, double y, const QStringList& texts, TextStyle style) {
    canvas.text({indent, y, 22, lineHeight}, texts[0], style);
    canvas.text({indent + 23, y, canvas.width() - indent - 49, lineHeight}, texts[1], style);
    canvas.text({indent, y + lineHeight, canvas.width() - indent - margin, lineHeight}, texts[3],
                {style.points, style.style | Italic});
    style.style |= RightAligned;
    canvas.text({canvas.width() - 24 - margin, y, 24, lineHeight}, texts[2], style);
}

}  // namespace

Report lateLoansByReader(const QString& title, const db::Records& loans, const QStringList& captions) {
    Report report{title, loans};
    report.pageColumns = 2;
    report.columnHeader = {16, [captions](Canvas& canvas, const At&) {
                               canvas.fill({0, 0.5, canvas.width(), 15}, ink::tint);
                               drawReader(canvas, 1.4, "Lector", "N Carnet", {8.5, Bold});
                               drawLoan(canvas, 1.4 + lineHeight, captions, {8.5});
                           }};
    const Band reader{
        6.5, [](Canvas& canvas, const At& at) {
            drawReader(canvas, 1.5, at["cognoms"].text() + ", " + at["nom"].text(), at["dni"].text(), {9, Bold});
        }};
    const Band rule{1, [](Canvas& canvas, const At&) { canvas.rule(0.5); }};
    report.groups = {{"dni", reader, rule, true}};
    report.detail = {
        10, [](Canvas& canvas, const At& at) {
            drawLoan(canvas, 0,
                     {at["nregistre"].text(), at["signatura"].text(), at["dataretorn"].text(), at["titol"].text()}, {});
        }};
    return report;
}

}  // namespace kelpo
