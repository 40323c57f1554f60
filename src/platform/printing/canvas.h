#pragma once

#include <QPainter>
#include <QTextDocument>

#include "platform/forms/layout.h"

namespace kelpo {

struct LineChart;

constexpr double operator""_mm(unsigned long long length) {
    return double(length);
}
constexpr double operator""_mm(long double length) {
    return double(length);
}

/// The colours of our stationery.
namespace ink {
inline constexpr QColor black{0, 0, 0}, grey{100, 96, 92}, rule{200, 196, 190}, tint{246, 244, 240},
    accent{255, 128, 0};
}

struct TextStyle {
    double points = 9;
    int style = 0;  ///< Bold, Italic, Centred, RightAligned, Wraps.
    QColor colour = ink::black;
    QString family = "Arial";
};

/// What a band draws on, in millimetres from its top left corner. Without a painter it only measures.
class Canvas {
public:
    /// The painter's own units: tenths of a point, so that text is set alike on every device.
    static constexpr double unitsPerMm = 720 / 25.4;

    Canvas(QPainter* painter, double width) : painter_(painter), width_(width) {}

    double width() const { return width_; }
    /// The lowest point that `flow` has reached.
    double bottom() const { return bottom_; }

    /// One line, centred in the box's height and ended by an ellipsis if it is too long; with Wraps, from the top of
    /// the box and cut at its bottom.
    void text(const QRectF& box, const QString& text, const TextStyle& style = {});
    /// Wraps over as many lines as it needs, makes a growing band taller, and gives the y where it ends.
    double flow(double x, double y, double width, const QString& text, const TextStyle& style = {});
    static QSizeF measure(const QString& text, const TextStyle& style = {});

    /// A null picture draws nothing.
    void picture(const QRectF& box, const QImage& image, Qt::AspectRatioMode fit = Qt::KeepAspectRatio);
    /// Code 39 as vectors, at the left of the box unless the style says Centred or RightAligned.
    void barcode(const QRectF& box, const QString& text, int style = 0);
    /// Cut after the last line that fits. Text in the font "3 of 9 Barcode" becomes a barcode.
    void richText(const QRectF& box, const QTextDocument& document);
    /// As vectors, filling the box.
    void chart(const QRectF& box, const LineChart& chart);

    void line(const QPointF& from, const QPointF& to, const QColor& colour = ink::rule, double thickness = 0.2,
              Qt::PenStyle style = Qt::SolidLine);
    /// Across the band.
    void rule(double y, const QColor& colour = ink::rule, double thickness = 0.2) {
        line({0, y}, {width_, y}, colour, thickness);
    }
    void fill(const QRectF& box, const QColor& colour);

private:
    QPainter* painter_;
    double width_;
    double bottom_ = 0;
};

}  // namespace kelpo
