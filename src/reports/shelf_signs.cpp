#include "reports/shelf_signs.h"

#include "platform/forms/theme.h"
#include "reports/output.h"

namespace kelpo {
namespace {

/// The sizes of a new library, for a database whose settings were never filled.
constexpr int headingPoints = 90, subdivisionPoints = 48;
constexpr int mostSigns = 9;
/// The frame's room around the text, and the gap between frames, in the 96ths of an inch that they were drawn in.
constexpr double unit = 25.4 / 96, framePadX = 10 * unit, framePadY = 15 * unit, frameGap = 5 * unit;

constexpr std::array<std::array<const char*, 5>, 11> alphabet{{
    {"A", "A", "B", "B", "C"},
    {"C", "CH", "CH", "D", "D"},
    {"E", "E", "F", "F", "G"},
    {"G", "H", "H", "I", "I"},
    {"J", "J", "K", "K", "L"},
    {"L", "M", "M", "N", "N"},
    {"Ñ", "O", "O", "P", "P"},
    {"Q", "Q", "R", "R", "S"},
    {"S", "T", "T", "U", "U"},
    {"V", "V", "W", "W", "X"},
    {"X", "Y", "Y", "Z", "Z"},
}};

/// Only the page and its band: no heading, no page numbers.
Report bare(const QString& title, int rows) {
    Report report{title, db::Records(size_t(rows))};
    report.titleBand = Band{};
    report.numbersPages = false;
    report.margins = {10, 10, 10, 10};
    return report;
}

void frame(Canvas& canvas, const QRectF& box, double thickness) {
    canvas.line(box.topLeft(), box.topRight(), ink::black, thickness);
    canvas.line(box.topRight(), box.bottomRight(), ink::black, thickness);
    canvas.line(box.bottomRight(), box.bottomLeft(), ink::black, thickness);
    canvas.line(box.bottomLeft(), box.topLeft(), ink::black, thickness);
}

}  // namespace

void Tform_llistat_titols_prestatges::print() const {
    const int points = kind == Heading ? settings::titolgran() : settings::titolpetit();
    TextStyle style{double(points > 0        ? points
                           : kind == Heading ? headingPoints
                                             : subdivisionPoints),
                    Bold, theme::storedColour(settings::titolcolor())};

    Report report = bare("Rètols prestatges", std::clamp(copies, 1, mostSigns));
    report.paper = paper;
    report.orientation = QPageLayout::Landscape;
    // A text wider than the page is set smaller, so that its frame is never cut.
    const double room = report.printableSize().width() - 2 * framePadX;
    if (const double width = Canvas::measure(text, style).width(); width > room) style.points *= 0.98 * room / width;
    const QSizeF label = Canvas::measure(text, style);
    const QRectF box(0, 0, label.width() + 2 * framePadX, label.height() + 2 * framePadY);
    report.detail = {box.height() + frameGap, [this, style, box, label](Canvas& canvas, const At&) {
                         frame(canvas, box, 0.4);
                         canvas.text({QPointF(framePadX, framePadY), label}, text, style);
                     }};
    previewOrPrint(report, preferences::pre_retols);
}

void Tform_llistat_abecedari::print() const {
    Report report = bare("Abecedari", 1);
    report.copies = std::max(1, copies);
    report.margins = {10, 8, 10, 8};
    const QSizeF page = report.printableSize();
    report.detail = {page.height(), [page](Canvas& canvas, const At&) {
                         const double width = page.width() / 5, height = page.height() / alphabet.size();
                         for (size_t row = 0; row < alphabet.size(); ++row)
                             for (size_t column = 0; column < 5; ++column) {
                                 const QRectF cell(column * width, row * height, width, height);
                                 canvas.line(cell.topLeft() + QPointF(2, 0.4), cell.topRight() + QPointF(-2, 0.4),
                                             ink::black, 0.3);
                                 canvas.line(cell.bottomLeft() - QPointF(-2, 0.4), cell.bottomRight() - QPointF(2, 0.4),
                                             ink::black, 0.3);
                                 canvas.text(cell, alphabet[row][column], {63, Bold | Centred});
                             }
                     }};
    previewOrPrint(report, preferences::pre_retols);
}

}  // namespace kelpo
