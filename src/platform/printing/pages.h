#pragma once

#include "platform/printing/report.h"

namespace kelpo {

/// A report broken into pages. It only notes where each band falls; a page is drawn when it is asked for.
class Pages {
public:
    explicit Pages(const Report& report);
    Pages(const Pages&) = delete;

    const Report& report() const { return report_; }
    int count() const { return int(pages_.size()); }
    /// From 0, on a painter with that many units to the millimetre and its origin at the paper's corner.
    void paint(QPainter& painter, int page, double unitsPerMm) const;

private:
    struct Span {
        int first, count;
    };
    struct Placed {
        const Band* band;
        Span span;
        QRectF box;
        double skipped;  ///< Of a band taller than a page, the part that earlier pages hold.
        bool cut;
        bool row = false;  ///< Of the rows, not a heading that a page or a column repeats.
    };

    void addRows(size_t level, Span span);
    void add(const Band& band, Span span, bool wholeWidth, double keepWithNext = 0);
    /// A band that the page has no room for takes the last lines of the rows to the next page with it.
    void keepLastLinesWith(const Band& band, Span span);
    void startColumn();
    void nextColumn(bool newPage);
    At at(Span span) const { return {report_.rows, span.first, span.count, report_.rows.at(span.first)}; }
    double heightOf(const Band& band, Span span, double width) const;
    double columnWidth() const;

    const Report& report_;
    Band heading_;
    std::vector<std::vector<Placed>> pages_;
    std::vector<std::pair<const Band*, Span>> repeatedHeaders_;
    int column_ = 0;
    double y_ = 0, top_ = 0, deepest_ = 0, columnStart_ = 0, bottom_;
};

}  // namespace kelpo
