/*
 * Defers the start over to a queued call and folds repeated requests into one through a pending
 * flag.
 */
#include "state/bridge/app_actions.h"

#include <utility>

namespace ritmora::state {

AppActions::AppActions(std::function<void()> resetAllData, QObject* parent)
    : QObject(parent)
    , resetAllData_(std::move(resetAllData)) {}

void AppActions::resetAllData() {
    if (resetPending_)
        return;
    resetPending_ = true;
    emit resetAllDataRequested();
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the callback runs, so a request made from inside it is queued anew.
            resetPending_ = false;
            if (resetAllData_)
                resetAllData_();
        },
        Qt::QueuedConnection);
}

} // namespace ritmora::state
