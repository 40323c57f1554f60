#include "platform/printing/report.h"

#include "platform/base/text.h"
#include "platform/system/clock.h"

namespace kelpo {
namespace {

constexpr double cellPadding = 1.2;

/// The box of each column within a band.
std::vector<QRectF> cells(const std::vector<ReportColumn>& columns, double width, double height) {
    double spare = width;
    int takers = 0;
    for (const ReportColumn& column : columns) column.width == Stretch ? ++takers : spare -= column.width;
    std::vector<QRectF> boxes;
    double x = 0;
    for (const ReportColumn& column : columns) {
        const double cell = column.width == Stretch ? spare / takers : column.width;
        boxes.emplace_back(x + cellPadding, 0, cell - 2 * cellPadding, height);
        x += cell;
    }
    return boxes;
}

void drawCell(Canvas& canvas, const QRectF& box, const QString& text, int style) {
    if (style & Barcode) {
        canvas.barcode(box.adjusted(1.5, 1.2, -1.5, -1.2), text, style);
    } else if (style & Wraps) {
        canvas.flow(box.x(), (box.height() - 3.6) / 2, box.width(), text, {.style = style});
    } else {
        canvas.text(box, text, {.style = style});
    }
}

}  // namespace

ReportRows::ReportRows(db::Records records) : count(int(records.size())) {
    at = [kept = std::make_shared<db::Records>(std::move(records))](int index) {
        return size_t(index) < kept->size() ? (*kept)[index] : db::Record();
    };
}

ReportRows::ReportRows(const db::DataSet& data)
    : count(data.count()), at([&data](int index) { return data.at(index); }) {}

double At::sum(const QString& column) const {
    double total = 0;
    for (int index = first; index < first + count; ++index) total += rows.at(index)[column].number();
    return total;
}

Report::Report(QString title, ReportRows rows) : title(std::move(title)), rows(std::move(rows)), madeAt_(now()) {}

QSizeF Report::pageSize() const {
    const QSizeF portrait = QPageSize(paper).size(QPageSize::Millimeter);
    return orientation == QPageLayout::Portrait ? portrait : portrait.transposed();
}

Band Report::heading() const {
    if (titleBand) return *titleBand;
    const auto draw = [this](Canvas& canvas, const At&) {
        const double left = letterhead.isNull() ? 0 : 92, width = canvas.width() - left;
        canvas.picture({0, 0, 90, 30}, letterhead);
        canvas.text({left, 0, width, 4}, dateText(madeAt_.date()) + "  " + timeText(madeAt_.time()),
                    {8, RightAligned, ink::grey});
        TextStyle style{20, Bold | RightAligned};
        if (Canvas::measure(title, style).width() > width) style.points = 16;
        const double height = Canvas(nullptr, width).flow(0, 0, width, title, style);
        canvas.flow(left, std::max(5.0, 28 - height), width, title, style);
        canvas.rule(32, ink::accent, 0.6);
        double y = 34;
        for (const QString& line : subtitles)
            y = canvas.flow(cellPadding, y, canvas.width(), line, {9.5, 0, ink::grey}) + 0.8;
    };
    return {35, draw, true};
}

Report& Report::columns(std::vector<ReportColumn> columns, double rowHeight) {
    const auto any = [&](int style) {
        return std::ranges::any_of(columns, [&](const auto& column) { return column.style & style; });
    };
    if (rowHeight == 0) rowHeight = any(Barcode) ? 8.5 : 5.5;

    columnHeader = {
        7.5, [columns](Canvas& canvas, const At&) {
            canvas.fill({0, 0.5, canvas.width(), 6.5}, ink::tint);
            const auto boxes = cells(columns, canvas.width(), 7.5);
            for (size_t i = 0; i < columns.size(); ++i)
                canvas.text(boxes[i], columns[i].title, {8.5, Bold | (columns[i].style & (Centred | RightAligned))});
        }};
    detail = {rowHeight,
              [columns, rowHeight](Canvas& canvas, const At& at) {
                  const auto boxes = cells(columns, canvas.width(), rowHeight);
                  for (size_t i = 0; i < columns.size(); ++i)
                      drawCell(canvas, boxes[i], columns[i].text ? columns[i].text(at) : at[columns[i].field].text(),
                               columns[i].style);
                  canvas.rule(std::max(rowHeight, canvas.bottom() + 0.9) - 0.1, ink::rule, 0.1);
              },
              any(Wraps)};
    return *this;
}

Report& Report::total(const QString& prefix) {
    summary = {9, [prefix](Canvas& canvas, const At& at) {
                   canvas.rule(2, ink::grey, 0.3);
                   canvas.text({0, 3, canvas.width() - cellPadding, 6}, prefix + QString::number(at.count),
                               {10, Bold | RightAligned});
               }};
    return *this;
}

Report& Report::sheet(std::function<void(Canvas&)> draw) {
    numbersPages = false;
    titleBand = {1, [draw](Canvas& canvas, const At&) { draw(canvas); }};
    return *this;
}

}  // namespace kelpo
