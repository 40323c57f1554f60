#include "platform/forms/controls/banner.h"

#include <QPainter>

#include "platform/forms/theme.h"

namespace kelpo {

Banner::Banner(int milliseconds) : timer_(this, milliseconds, [this] { hold({}, {}); }) {
    setTextFormat(Qt::PlainText);
    setFont(theme::largeFont());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void Banner::say(const QString& text, const QColor& colour) {
    hold(text, colour);
    countDown();
}

void Banner::hold(const QString& text, const QColor& colour) {
    timer_.stop();
    colour_ = colour;
    setText(text);
}

void Banner::paintEvent(QPaintEvent*) {
    if (text().isEmpty()) return;
    const bool isPale = qGray(colour_.rgb()) > 180;
    QColor tint = colour_;
    tint.setAlpha(28);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(isPale ? theme::ink : colour_);
    painter.setBrush(isPale ? theme::ink : tint);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.setPen(colour_);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace kelpo
