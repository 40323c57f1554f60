#pragma once

#include <QLabel>

#include "platform/forms/control.h"
#include "platform/forms/timer.h"

namespace kelpo {

/// Says for a few seconds, large and in colour, what has just been done. It keeps its room while it is empty.
class Banner : public Control<Banner, QLabel> {
public:
    explicit Banner(int milliseconds);

    void say(const QString& text, const QColor& colour);
    /// Like `say`, but the text stays until `countDown`.
    void hold(const QString& text, const QColor& colour);
    /// Starts its seconds afresh.
    void countDown() { timer_.start(); }
    const QColor& colour() const { return colour_; }

private:
    void paintEvent(QPaintEvent* event) override;
    QSize sizeHint() const override { return {260, 40}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

    QColor colour_;
    Timer timer_;
};

}  // namespace kelpo
