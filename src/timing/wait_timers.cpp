/*
 * Runs each wait on its own single-shot QTimer and reads the clocks from std::chrono. The wait
 * owns both timer and action, so destroying it early cancels the call.
 */
#include "timing/wait_timers.h"

#include <QTimer>

namespace ritmora::timing {

namespace {

class QtWait final : public Wait {
public:
    QtWait(int ms, std::function<void()> action)
        : action_(std::move(action)) {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The action may drop this wait; keep it alive for the call.
            const std::function<void()> action = std::move(action_);
            // A moved-from std::function has an unspecified value, so it is emptied explicitly.
            action_ = nullptr;
            if (action)
                action();
        });
        // A negative delay such as -20 becomes 0, which still fires from the event loop, not
        // inside the constructor.
        timer_.start(ms < 0 ? 0 : ms);
    }

private:
    QTimer timer_;
    std::function<void()> action_;
};

class QtTimers final : public Timers {
public:
    std::unique_ptr<Wait> after(int ms, std::function<void()> action) override {
        return std::make_unique<QtWait>(ms, std::move(action));
    }
    double nowMs() const override {
        return std::chrono::duration<double, std::milli>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    std::chrono::system_clock::time_point wallNow() const override {
        return std::chrono::system_clock::now();
    }
};

} // namespace

Timers& realTimers() {
    static QtTimers timers;
    return timers;
}

} // namespace ritmora::timing
