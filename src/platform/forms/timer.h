#pragma once

#include <QTimer>

#include "platform/forms/actions.h"

namespace kelpo {

/// Repeats until it is stopped, also inside message boxes, but never inside its own tick. Interval 0 never fires,
/// and the timers of a closed window are dead.
class Timer {
public:
    Timer(QWidget* owner, int milliseconds, Handler tick);
    ~Timer();
    Timer(const Timer&) = delete;

    /// Starts the interval afresh.
    void start();
    void stop();
    /// Leaves a timer that is already running alone.
    void setRunning(bool running);
    bool isRunning() const { return running_; }
    void setInterval(int milliseconds);
    int interval() const { return interval_; }

    /// For tests: from now on timers ignore real time and tick only through `advance`.
    static void takeOverTime();
    static void advance(int milliseconds);

private:
    void fire();

    QWidget* owner_;
    int interval_;
    Handler tick_;
    QTimer timer_;
    qint64 due_ = 0;
    bool running_ = false, ticking_ = false;
};

}  // namespace kelpo
