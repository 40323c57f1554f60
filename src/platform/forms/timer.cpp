#include "platform/forms/timer.h"

#include "platform/forms/form.h"

namespace kelpo {
namespace {

std::vector<Timer*> timers;
bool scripted = false;
qint64 scriptedTime = 0;

}  // namespace

Timer::Timer(QWidget* owner, int milliseconds, Handler tick)
    : owner_(owner), interval_(milliseconds), tick_(std::move(tick)) {
    timers.push_back(this);
    QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
}

Timer::~Timer() {
    std::erase(timers, this);
}

void Timer::start() {
    running_ = true;
    due_ = scriptedTime + interval_;
    timer_.stop();
    if (interval_ > 0 && !scripted) timer_.start(interval_);
}

void Timer::stop() {
    running_ = false;
    timer_.stop();
}

void Timer::setRunning(bool running) {
    if (running != running_) running ? start() : stop();
}

void Timer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    if (running_) start();
}

void Timer::fire() {
    const Form* form = Form::containing(owner_);
    if (form && form->isClosed()) return stop();
    if (ticking_ || isOnlyPainting()) return;
    ticking_ = true;
    guarded(tick_);
    ticking_ = false;
}

void Timer::takeOverTime() {
    scripted = true;
}

void Timer::advance(int milliseconds) {
    const qint64 end = scriptedTime + milliseconds;
    for (;;) {
        Timer* next = nullptr;
        for (Timer* timer : timers)
            if (timer->running_ && timer->interval_ > 0 && timer->due_ <= end && (!next || timer->due_ < next->due_))
                next = timer;
        if (!next) break;
        scriptedTime = next->due_;
        next->due_ += next->interval_;
        next->fire();
    }
    scriptedTime = std::max(scriptedTime, end);
}

}  // namespace kelpo
