#pragma once

#include "platform/forms/control.h"

namespace kelpo {

/// An analogue clock with a second hand.
class ClockFace : public Control<ClockFace, QWidget> {
public:
    ClockFace();

private:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent*) override { update(); }
};

}  // namespace kelpo
