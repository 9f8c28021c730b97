#pragma once
// Whether the program's window is shown (not hidden, not minimised), and the moments it comes
// back into view. The composition feeds it from the window; a test sets it directly.
// Interface thread only.

#include "util/subscriber_list.h"

namespace ritmora::online {

class WindowVisibility {
public:
    using Unsubscribe = util::SubscriberList<>::Unsubscribe;

    bool visible() const { return visible_; }

    // Listeners hear every change from hidden to shown.
    void setVisible(bool visible) {
        const bool shown = visible && !visible_;
        visible_ = visible;
        if (shown)
            shownListeners_.notify();
    }
    Unsubscribe onShown(util::SubscriberList<>::Listener listener) {
        return shownListeners_.subscribe(std::move(listener));
    }

private:
    bool visible_ = true;
    util::SubscriberList<> shownListeners_;
};

} // namespace ritmora::online
