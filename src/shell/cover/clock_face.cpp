#include "shell/cover/clock_face.h"

#include <QPainter>

#include "platform/forms/theme.h"
#include "platform/system/clock.h"

namespace kelpo {

ClockFace::ClockFace() {
    setFixedSize(89, 89);
    startTimer(1000);
}

void ClockFace::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(rect()).center());
    painter.setPen(theme::line);
    painter.setBrush(theme::paper);
    painter.drawEllipse(QPointF(), 43, 43);

    const auto ray = [&](double turns, double from, double to, const QColor& colour, double width) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QTransform().rotate(360 * turns).map(QLineF(0, -from, 0, -to)));
    };
    for (int hour = 0; hour < 12; ++hour)
        ray(hour / 12.0, hour % 3 ? 37 : 34, 39, hour % 3 ? theme::accent : theme::red, 1.8);
    const int seconds = now().time().msecsSinceStartOfDay() / 1000;
    ray(seconds / 43'200.0, 0, 20, theme::ink, 3);
    ray(seconds / 3600.0, 0, 30, theme::ink, 2);
    ray(seconds / 60.0, -6, 32, theme::accent, 1);
}

}  // namespace kelpo
