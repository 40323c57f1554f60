#include "platform/printing/pages.h"

#include "platform/forms/actions.h"

namespace kelpo {
namespace {

constexpr double gutter = 6, footerHeight = 8;
/// How many lines of the rows the summary takes with it rather than stand alone on a page.
constexpr int keptLines = 3;

}  // namespace

Pages::Pages(const Report& report)
    : report_(report),
      heading_(report.heading()),
      pages_(1),
      bottom_(report.printableSize().height() - (report.numbersPages ? footerHeight : 0)) {
    const Span all{0, report.rows.count};
    add(heading_, all, true);
    top_ = y_;
    startColumn();
    addRows(0, all);
    y_ = deepest_;
    keepLastLinesWith(report.summary, all);
    add(report.summary, all, true);
}

double Pages::columnWidth() const {
    return (report_.printableSize().width() + gutter) / report_.pageColumns - gutter;
}

double Pages::heightOf(const Band& band, Span span, double width) const {
    if (!band.grows) return band.height;
    Canvas measuring(nullptr, width);
    band.draw(measuring, at(span));
    return std::max(band.height, measuring.bottom() + 0.9);
}

void Pages::addRows(size_t level, Span span) {
    const int end = span.first + span.count;
    if (level == report_.groups.size()) {
        for (int row = span.first; row < end; ++row) add(report_.detail, {row, 1}, false);
        return;
    }
    const ReportGroup& group = report_.groups[level];
    double firstLines = report_.detail.height;
    for (size_t inner = level + 1; inner < report_.groups.size(); ++inner)
        firstLines += report_.groups[inner].header.height;

    for (Span members{span.first, 0}; (members.first += members.count) < end;) {
        const db::Value key = report_.rows.at(members.first)[group.column];
        members.count = 1;
        while (members.first + members.count < end &&
               report_.rows.at(members.first + members.count)[group.column] == key)
            ++members.count;

        add(group.header, members, false, firstLines);
        if (group.repeatsHeader) repeatedHeaders_.emplace_back(&group.header, members);
        addRows(level + 1, members);
        if (group.repeatsHeader) repeatedHeaders_.pop_back();
        add(group.footer, members, false);
    }
}

void Pages::add(const Band& band, Span span, bool wholeWidth, double keepWithNext) {
    if (!band) return;
    const double width = wholeWidth ? report_.printableSize().width() : columnWidth();
    const double height = heightOf(band, span, width);
    if (y_ + height + keepWithNext > bottom_ + 0.01 && y_ > columnStart_) nextColumn(wholeWidth);

    // Each slice of a band taller than the page repeats a line of the one before, so that no line is only seen cut.
    constexpr double overlap = 5;
    for (double skipped = 0;;) {
        const double slice = band.grows ? std::min(height - skipped, std::max(bottom_ - y_, 4 * overlap)) : height;
        const double x = wholeWidth ? 0 : column_ * (width + gutter);
        pages_.back().push_back({&band, span, {x, y_, width, slice}, skipped, slice < height, !wholeWidth});
        y_ += slice;
        deepest_ = std::max(deepest_, y_);
        if (skipped + slice >= height - 0.001) return;
        skipped += slice - overlap;
        nextColumn(wholeWidth);
    }
}

void Pages::keepLastLinesWith(const Band& band, Span span) {
    if (!band || y_ + heightOf(band, span, report_.printableSize().width()) <= bottom_ + 0.01) return;
    std::vector<Placed>& page = pages_.back();
    const auto isLine = [&](const Placed& placed) {
        return placed.row && !placed.cut && placed.skipped == 0 && placed.box.x() == page.back().box.x();
    };
    auto first = page.end();
    for (int lines = 0; lines < keptLines && first != page.begin() && isLine(*(first - 1)); ++lines) --first;
    // A page keeps at least one line of its own.
    if (first == page.end() || std::none_of(page.begin(), first, [](const Placed& placed) { return placed.row; }))
        return;

    std::vector<Placed> moved(first, page.end());
    page.erase(first, page.end());
    nextColumn(true);
    startColumn();
    for (Placed& placed : moved) {
        placed.box.moveTopLeft({0, y_});
        y_ += placed.box.height();
        pages_.back().push_back(placed);
    }
    deepest_ = y_;
}

void Pages::nextColumn(bool newPage) {
    if (newPage || ++column_ == report_.pageColumns) {
        pages_.emplace_back();
        column_ = 0;
        top_ = deepest_ = 0;
        if (pages_.size() % 200 == 0) keepPainting();
    }
    y_ = columnStart_ = top_;
    if (!newPage) startColumn();
}

void Pages::startColumn() {
    auto headers = repeatedHeaders_;
    headers.insert(headers.begin(), {&report_.columnHeader, {0, report_.rows.count}});
    for (const auto& [band, span] : headers) {
        if (!*band) continue;
        pages_.back().push_back(
            {band, span, {column_ * (columnWidth() + gutter), y_, columnWidth(), band->height}, 0, false});
        y_ += band->height;
    }
    columnStart_ = y_;
    deepest_ = std::max(deepest_, y_);
}

void Pages::paint(QPainter& painter, int page, double unitsPerMm) const {
    const auto moveTo = [&](const QPointF& point) { painter.translate(point * Canvas::unitsPerMm); };
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    painter.scale(unitsPerMm / Canvas::unitsPerMm, unitsPerMm / Canvas::unitsPerMm);
    moveTo({report_.margins.left(), report_.margins.top()});
    for (const Placed& placed : pages_[page]) {
        if (!placed.band->draw) continue;
        painter.save();
        moveTo(placed.box.topLeft());
        if (placed.cut) painter.setClipRect(QRectF({}, placed.box.size() * Canvas::unitsPerMm), Qt::IntersectClip);
        moveTo({0, -placed.skipped});
        Canvas canvas(&painter, placed.box.width());
        placed.band->draw(canvas, at(placed.span));
        painter.restore();
    }
    if (report_.numbersPages) {
        Canvas canvas(&painter, report_.printableSize().width());
        const QRectF line(0, bottom_ + 3.5, canvas.width(), 4.5);
        canvas.rule(line.top());
        canvas.text(line.adjusted(0, 0, -40, 0), report_.footer, {8, 0, ink::grey});
        canvas.text(line, QString("Pàgina %1 de %2").arg(page + 1).arg(count()), {8, RightAligned, ink::grey});
    }
    painter.restore();
}

}  // namespace kelpo
